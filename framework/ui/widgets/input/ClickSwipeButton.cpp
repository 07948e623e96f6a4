/*
 * Sorts each press into a click, a swipe or nothing. OnPointerDown clears the state, OnDrag raises
 * at most one swipe, and OnPointerUp raises the click if no flag forbids it.
 */
#include "framework/ui/widgets/input/ClickSwipeButton.h"

#include <cmath>

#include "engine/system/device/Screen.h"
#include "engine/system/input/Input.h"

namespace Zelto {

void ClickSwipeButton::OnPointerDown(const Engine::PointerEvent& event) {
    cancelClick = false;
    dispatched = false;
    start.reset();
    // A press by any finger but 0 can give neither a click nor a swipe.
    cancelAll = event.fingerId != 0;
}

void ClickSwipeButton::OnPointerUp(const Engine::PointerEvent& event) {
    if (!event.cancelled && !cancelClick && !cancelAll) {
        OnClick.Raise();
    }
}

void ClickSwipeButton::OnDrag(const Engine::PointerEvent& event) {
    cancelAll = cancelAll || event.fingerId > 0 || Engine::Input::Touches().size() > 1;
    if (cancelAll || dispatched) {
        return;
    }
    // Even a drag too short for a swipe rules out the click.
    cancelClick = true;
    start = start.value_or(event.position);

    const Engine::Vec2 offset = event.position - *start;
    const float across = std::abs(offset.x);
    const float along = std::abs(offset.y);
    // On a screen twice the reference height, a minDragDistance of 150 becomes 300.
    const float threshold = minDragDistance * Engine::Screen::Size().y / Engine::Screen::ReferenceSize.y;
    if (swipeHorizontal && across > along && across > threshold) {
        dispatched = true;
        (offset.x < 0 ? SwipeLeft : SwipeRight).Raise();
    } else if (swipeVertical && along > across && along > threshold) {
        dispatched = true;
        (offset.y < 0 ? SwipeDown : SwipeUp).Raise();
    }
}

} // namespace Zelto
