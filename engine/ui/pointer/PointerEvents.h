#pragma once

#include "engine/base/Geometry.h"

namespace Engine {

struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    /// Since the last frame; for the beginning of a drag, since the press.
    Vec2 delta;
    Vec2 pressPosition;
    /// The touch was taken away rather than lifted, as when the window loses the focus or a call comes in on a phone.
    /// A control then lets go without acting, whatever its release would have done.
    bool cancelled = false;
};

// A touch goes to the frontmost object that takes touches, or else to its nearest ancestor with an enabled handler of
// that kind. Every such handler on that object hears it.

/// A component that can be pressed.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The finger has slid off the object while still down.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    /// The finger has lifted, a drag on another object has taken it over, or the touch was `cancelled`.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the finger lifted over the object that it pressed. Never for a cancelled touch.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// A component that can be dragged.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// A finger has come down, and may or may not go on to drag.
    virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// Also when the touch was `cancelled`.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// A component that follows the mouse wheel.
class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

} // namespace Engine
