#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvents.h"

namespace Zelto {

/// An area that reports either a click or one swipe for each press.
class ClickSwipeButton : public Engine::Component, public Engine::IPressHandler, public Engine::IDragHandler {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& /*event*/) override { cancelClick = true; }
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;

    Engine::Event<> OnClick;
    Engine::Event<> SwipeUp;
    Engine::Event<> SwipeRight;
    Engine::Event<> SwipeDown;
    Engine::Event<> SwipeLeft;

    /// On a screen of the reference height.
    float minDragDistance = 150;
    bool swipeHorizontal = true;
    bool swipeVertical = true;

private:
    std::optional<Engine::Vec2> start;
    bool cancelClick = false;
    bool cancelAll = false;
    bool dispatched = false;
};

} // namespace Zelto
