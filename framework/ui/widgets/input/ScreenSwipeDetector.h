#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvents.h"

namespace Zelto {

/// Reports a horizontal swipe anywhere on the screen, unless a popup is open. It takes the drags that nothing below
/// its object wants, so that a swipe across a button there is no tap.
class ScreenSwipeDetector : public Engine::Component, public Engine::IDragHandler {
public:
    /// Both are fractions of the screen's height.
    float swipeThresholdPercentage = 0.1F;
    float verticalScrollThresholdPercentage = 0.05F;
    Engine::Event<> SwipeLeft;
    Engine::Event<> SwipeRight;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Detect(Engine::Vec2 offset);

    Engine::Vec2 startTouchPosition;
    bool isSwiping = false;
    float swipeThreshold = 0;
    float verticalScrollThreshold = 0;
};

} // namespace Zelto
