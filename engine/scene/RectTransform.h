#pragma once

#include "engine/base/Geometry.h"

namespace Engine {

class SceneObject;

/// Places in a rectangle, as fractions of its size.
namespace Anchor {

inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5F, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5F};
inline constexpr Vec2 Center{0.5F, 0.5F};
inline constexpr Vec2 Right{1, 0.5F};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5F, 0};
inline constexpr Vec2 BottomRight{1, 0};

} // namespace Anchor

/// Where an object lies in its parent: between two anchors, scaled and turned about its pivot. A new one fills its
/// parent. An object's local space has its origin at the pivot; world space is the screen's.
class RectTransform {
public:
    explicit RectTransform(const SceneObject& object) : object(object) {}

    /// Fills the parent, less the insets.
    RectTransform& Stretch(Insets insets = {});
    /// Gives a fixed size, and puts the object's own `anchor` at `offset` from the parent's.
    RectTransform& Pin(Vec2 anchor, Vec2 size, Vec2 offset = {});
    /// Gives a fixed size, and puts the object's centre at `offset` from the parent's `anchor`.
    RectTransform& CenterOn(Vec2 anchor, Vec2 size, Vec2 offset = {});
    /// Spans the parent's width along one edge, less the insets.
    RectTransform& DockTop(float height, Insets insets = {});
    RectTransform& DockBottom(float height, Insets insets = {});

    [[nodiscard]] Vec2 AnchorMin() const { return anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return anchorMax; }
    [[nodiscard]] Vec2 Pivot() const { return pivot; }
    /// From the pivot's place between the anchors to the pivot.
    [[nodiscard]] Vec2 AnchoredPosition() const { return anchoredPosition; }
    /// How much larger the rectangle is than the span of its anchors.
    [[nodiscard]] Vec2 SizeDelta() const { return sizeDelta; }
    /// From each anchor to the matching corner.
    [[nodiscard]] Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    [[nodiscard]] Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    [[nodiscard]] Vec2 LocalScale() const { return localScale; }
    /// Degrees, anticlockwise.
    [[nodiscard]] float Rotation() const { return rotation; }

    void SetAnchors(Vec2 min, Vec2 max);
    /// Keeps the anchored position, so the rectangle shifts.
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetOffsets(Vec2 min, Vec2 max);
    void SetLocalScale(Vec2 value);
    void SetRotation(float degrees);

    [[nodiscard]] Vec2 Size() const;
    /// Keeps the anchors.
    void SetSize(Vec2 value);
    /// The rectangle in the object's own space.
    [[nodiscard]] Rect LocalRect() const { return LocalRectIn(ParentRect()); }
    /// The pivot in the parent's space.
    [[nodiscard]] Vec2 LocalPosition() const { return LocalPositionIn(ParentRect()); }
    void SetLocalPosition(Vec2 value);

    [[nodiscard]] Affine LocalToWorld() const;
    [[nodiscard]] Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 value);
    [[nodiscard]] float WorldRotation() const;
    /// The upright box around the object on the screen.
    [[nodiscard]] Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    [[nodiscard]] Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Apply(worldPoint); }
    [[nodiscard]] bool Contains(Vec2 worldPoint) const;

    /// For a walk down the tree, which knows the parent's local rectangle already.
    [[nodiscard]] Rect LocalRectIn(const Rect& parent) const;
    [[nodiscard]] Affine LocalToParentIn(const Rect& parent) const;

private:
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vec2 LocalPositionIn(const Rect& parent) const;
    RectTransform& Dock(float edge, float height, Insets insets);

    const SceneObject& object;
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot = Anchor::Center;
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Vec2 localScale{1, 1};
    float rotation = 0;
};

} // namespace Engine
