/*
 * Computes where a rectangle lies from its anchors, pivot, size delta and anchored position. The
 * placing methods reduce to the basic setters, which mark the scene as changed only when a value
 * differs. Sizes and transforms are not stored but worked out on demand by climbing through the
 * parents up to the screen, so each query costs more the deeper the object lies.
 */
#include "engine/scene/RectTransform.h"

#include <numbers>

#include "engine/scene/Changes.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/device/Screen.h"

namespace Engine {

RectTransform& RectTransform::Stretch(Insets insets) {
    SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    return *this;
}

RectTransform& RectTransform::Pin(Vec2 anchor, Vec2 size, Vec2 offset) {
    // The pivot stays in the middle, so that whatever is pinned still swells and turns about its centre.
    return CenterOn(anchor, size, offset + (Anchor::Center - anchor) * size);
}

RectTransform& RectTransform::CenterOn(Vec2 anchor, Vec2 size, Vec2 offset) {
    SetAnchors(anchor, anchor);
    SetPivot(Anchor::Center);
    SetSizeDelta(size);
    SetAnchoredPosition(offset);
    return *this;
}

RectTransform& RectTransform::DockTop(float height, Insets insets) {
    return Dock(1, height, insets);
}

RectTransform& RectTransform::DockBottom(float height, Insets insets) {
    return Dock(0, height, insets);
}

RectTransform& RectTransform::Dock(float edge, float height, Insets insets) {
    // Offsets count upwards from the edge. A height of 50 with an inset of 10 spans -60 to -10 at
    // the top and 10 to 60 at the bottom; the inset of the opposite side is not used.
    const float bottom = edge == 0 ? insets.bottom : -insets.top - height;
    SetAnchors({0, edge}, {1, edge});
    // This must precede `SetOffsets`, which places the rectangle by the current pivot.
    SetPivot({0.5F, edge});
    SetOffsets({insets.left, bottom}, {-insets.right, bottom + height});
    return *this;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Changes::SetLayout(anchorMin, min);
    Changes::SetLayout(anchorMax, max);
}

void RectTransform::SetPivot(Vec2 value) {
    Changes::SetLayout(pivot, value);
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    // Position, scale and rotation enter into no rectangle's size, so they ask for a redraw but
    // not for a new layout.
    Changes::SetLook(anchoredPosition, value);
}

void RectTransform::SetSizeDelta(Vec2 value) {
    Changes::SetLayout(sizeDelta, value);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first because the next line reads the new `sizeDelta`. Offsets of (10, 10) and
    // (-10, -10) give a delta of (-20, -20) and, with a centred pivot, an anchored position of
    // zero.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::SetLocalScale(Vec2 value) {
    Changes::SetLook(localScale, value);
}

void RectTransform::SetRotation(float degrees) {
    Changes::SetLook(rotation, degrees);
}

Vec2 RectTransform::Size() const {
    return LocalRect().size;
}

void RectTransform::SetSize(Vec2 value) {
    // The anchors' span already supplies part of the size: in a parent 800 wide, a fully stretched
    // object gets a delta of -500 to become 300 wide. It still grows with the parent afterwards.
    SetSizeDelta(value - ParentRect().size * (anchorMax - anchorMin));
}

void RectTransform::SetLocalPosition(Vec2 value) {
    // Moves by the distance between the wanted and the current place, so the anchors' share need
    // not be worked out.
    SetAnchoredPosition(anchoredPosition + value - LocalPosition());
}

Affine RectTransform::LocalToWorld() const {
    const Affine toParent = LocalToParentIn(ParentRect());
    // The rightmost transform applies first: from this object to its parent, then onwards to the
    // screen.
    return object.Parent() ? object.Parent()->Transform().LocalToWorld() * toParent : toParent;
}

void RectTransform::SetWorldPosition(Vec2 value) {
    SetLocalPosition(object.Parent() ? object.Parent()->Transform().ToLocal(value) : value);
}

float RectTransform::WorldRotation() const {
    return rotation + (object.Parent() ? object.Parent()->Transform().WorldRotation() : 0);
}

bool RectTransform::Contains(Vec2 worldPoint) const {
    const Affine toWorld = LocalToWorld();
    // An object scaled to nothing has no inverse and contains no point. Testing in local space
    // follows the turned rectangle itself rather than its upright box.
    return toWorld.Determinant() != 0 && LocalRect().Contains(toWorld.Inverse().Apply(worldPoint));
}

Rect RectTransform::LocalRectIn(const Rect& parent) const {
    const Vec2 size = parent.size * (anchorMax - anchorMin) + sizeDelta;
    // The origin is the pivot, so a 100 by 40 rectangle with a centred pivot starts at (-50, -20).
    return {-size * pivot, size};
}

Affine RectTransform::LocalToParentIn(const Rect& parent) const {
    const float radians = rotation * std::numbers::pi_v<float> / 180;
    const Vec2 across = rotation == 0 ? Vec2(1, 0) : Vec2(std::cos(radians), std::sin(radians));
    // The second axis is the first turned a quarter anticlockwise, and each is scaled on its own.
    return {across * localScale.x, Vec2(-across.y, across.x) * localScale.y, LocalPositionIn(parent)};
}

Rect RectTransform::ParentRect() const {
    // An object without a parent measures itself against the screen, whose rectangle starts at
    // zero.
    return object.Parent() ? object.Parent()->Transform().LocalRect() : Rect{{}, Screen::Size()};
}

Vec2 RectTransform::LocalPositionIn(const Rect& parent) const {
    // In a parent that starts at -400 and is 800 wide, anchors 0 and 1 with a pivot of 0.5 give
    // -400 + 400 = 0, to which the anchored position is added.
    return parent.min + parent.size * (anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

} // namespace Engine
