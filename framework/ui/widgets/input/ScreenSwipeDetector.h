#pragma once

#include "engine/scene/Component.h"

namespace Zelto {

/// Reports a horizontal swipe anywhere on the screen, unless a popup is open.
class ScreenSwipeDetector : public Engine::Component {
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
