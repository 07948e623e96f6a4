/*
 * Keeps the scroll position in the content's own anchored position, with x negated so that offsets
 * grow as the content moves left and up. While a drag lasts, the pointer handlers move the content
 * and the late update measures its speed; after release that speed drives Glide, which slows it
 * and pulls it back from beyond an end. Positions set from code or by the wheel are clamped and
 * end both drag and glide.
 */
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// How much of a drag past an end still moves the content.
constexpr float Overdrag = 0.35F;
/// Rates of exponential decay, per second.
constexpr float Friction = 2.5F;
constexpr float SpringBack = 14;
constexpr float VelocitySmoothing = 20;
constexpr float RestingSpeed = 10;

} // namespace

Vec2 ScrollView::Offset() const {
    return content ? content->Transform().AnchoredPosition() * Vec2(-1, 1) : Vec2();
}

void ScrollView::SetOffset(Vec2 offset) {
    // Later OnDrag calls of the same touch are ignored until a new drag begins.
    dragging = false;
    StopMovement();
    MoveTo(Clamped(offset));
}

Vec2 ScrollView::MaxOffset() const {
    const Vec2 excess = content ? content->Transform().Size() - Transform().Size() : Vec2();
    return {std::max(excess.x, 0.F), std::max(excess.y, 0.F)};
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    SetOffset({Offset().x, MaxOffset().y * (1 - position)});
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    dragging = true;
    dragOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (dragging) {
        dragOffset += event.delta * Vec2(-1, 1) * FreeAxes();
        // The sum itself stays unclamped and only its display is damped: 100 past an end shows as
        // 35, and moving the finger back retraces the same path.
        MoveTo(Lerp(Clamped(dragOffset), dragOffset, Overdrag));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    dragging = false;
    // A touch that was taken away throws nothing: the content stays where the finger left it, within its ends.
    if (event.cancelled) {
        StopMovement();
    }
}

void ScrollView::OnWheel(float notches) {
    // The wheel moves a view that scrolls both ways vertically, and one that is only horizontal
    // sideways. Positive notches lead back to the start.
    SetOffset(Offset() - (vertical ? Vec2(0, 1) : FreeAxes()) * (notches * WheelStep));
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!dragging) {
        Glide(seconds);
    } else if (seconds > 0) {
        // Blends in the newest speed, by 0.4 for a frame of 0.02 seconds and wholly from 0.05
        // seconds on, so that one uneven frame before release does not decide the throw.
        velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, Clamp01(seconds * VelocitySmoothing));
    }
    // Updated even when nothing moves, because the speed above is measured from it.
    if (std::exchange(lastOffset, Offset()) != Offset()) {
        OnValueChanged.Raise();
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::MoveTo(Vec2 offset) {
    if (content) {
        content->Transform().SetAnchoredPosition(offset * Vec2(-1, 1));
    }
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
    const Vec2 max = MaxOffset();
    return {std::clamp(offset.x, 0.F, max.x), std::clamp(offset.y, 0.F, max.y)};
}

Vec2 ScrollView::FreeAxes() const {
    return {horizontal ? 1.F : 0.F, vertical ? 1.F : 0.F};
}

void ScrollView::Glide(float seconds) {
    const Vec2 offset = Offset() + velocity * FreeAxes() * seconds;
    // Only the part past an end shrinks, to about half in 0.05 seconds; within the ends it is
    // exactly zero, which selects the gentler friction below.
    const Vec2 beyond = (offset - Clamped(offset)) * std::exp(-SpringBack * seconds);
    velocity = velocity * std::exp(-(beyond == Vec2() ? Friction : 2 * SpringBack) * seconds);
    if (velocity.Length() < RestingSpeed) {
        StopMovement();
    }
    // Exponential decay never quite reaches zero, so a remainder under half a unit snaps to the
    // end.
    MoveTo(Clamped(offset) + (beyond.Length() < 0.5F ? Vec2() : beyond));
}

} // namespace Engine
