/*
 * Follows the first touch across frames and raises at most one event for it. OnUpdate tracks its
 * phases and passes the distance from its start to Detect, which drops the swipe, reports it or
 * waits for more.
 */
#include "framework/ui/widgets/input/ScreenSwipeDetector.h"

#include <cmath>

#include "engine/system/device/Screen.h"
#include "engine/system/input/Input.h"
#include "framework/ui/navigation/PopupView.h"

namespace Zelto {

void ScreenSwipeDetector::OnStart() {
    // With the default fractions, a screen 2000 high gives 200 across and 100 up or down.
    swipeThreshold = swipeThresholdPercentage * Engine::Screen::Size().y;
    verticalScrollThreshold = verticalScrollThresholdPercentage * Engine::Screen::Size().y;
}

void ScreenSwipeDetector::OnUpdate() {
    if (Engine::Input::Touches().empty()) {
        return;
    }
    const Engine::Touch touch = Engine::Input::Touches().front();
    if (touch.phase == Engine::TouchPhase::Began) {
        isSwiping = true;
        startTouchPosition = touch.position;
    } else if (touch.phase == Engine::TouchPhase::Moved && isSwiping) {
        Detect(touch.position - startTouchPosition);
    } else if (touch.phase == Engine::TouchPhase::Ended) {
        isSwiping = false;
    }
}

void ScreenSwipeDetector::Detect(Engine::Vec2 offset) {
    // Tested before the sideways distance, so a move past both limits is dropped. Clearing
    // isSwiping ignores the rest of this touch.
    if (std::abs(offset.y) > verticalScrollThreshold || !Talvek::Navigation::PopupView::AllPopups().empty()) {
        isSwiping = false;
    } else if (std::abs(offset.x) > swipeThreshold) {
        isSwiping = false;
        (offset.x > 0 ? SwipeRight : SwipeLeft).Raise();
    }
}

} // namespace Zelto
