/*
 * Holds the geometry and touch queries that the zooming components share. A RestingLayout
 * remembers a picture's parent, order and rectangle, so that Lift can move it into another layer,
 * WorldPosition can tell where it belongs, and Restore can put it back. The pivot helpers let
 * scaling happen about a chosen point, and Glide animates scale and centre together without
 * changing the parent.
 */
#include "game/screens/zoom/ZoomGeometry.h"

#include <algorithm>
#include <vector>

#include "engine/system/input/Input.h"
#include "engine/ui/graphics/DrawOrder.h"

namespace Zelto {

using namespace Engine;

RestingLayout::RestingLayout(SceneObject& picture)
    : defaultTargetParent(picture.Parent()),
      defaultTargetSiblingIndex(picture.SiblingIndex()),
      defaultTargetAnchorMin(picture.Transform().AnchorMin()),
      defaultTargetAnchorMax(picture.Transform().AnchorMax()),
      defaultTargetPivot(picture.Transform().Pivot()),
      defaultTargetLocalPos(picture.Transform().AnchoredPosition()),
      defaultTargetSize(picture.Transform().SizeDelta()),
      defaultTargetScale(picture.Transform().LocalScale()) {}

void RestingLayout::Lift(SceneObject& picture, SceneObject& layer) const {
    RectTransform& rectangle = picture.Transform();
    // Size and centre are read before the parent changes, since a rectangle anchored to its
    // parent's edges would measure differently under the new one.
    const Vec2 size = rectangle.Size();
    const Vec2 centre = rectangle.WorldRect().Center();
    picture.SetParent(layer);
    rectangle.Pin(Anchor::Center, size).SetLocalScale(defaultTargetScale);
    rectangle.SetWorldPosition(centre);
}

void RestingLayout::Restore(SceneObject& picture) const {
    // The parent and anchors go first, because the stored position and size are relative to them.
    picture.SetParent(*defaultTargetParent);
    picture.SetSiblingIndex(defaultTargetSiblingIndex);
    RectTransform& rectangle = picture.Transform();
    rectangle.SetAnchors(defaultTargetAnchorMin, defaultTargetAnchorMax);
    rectangle.SetPivot(defaultTargetPivot);
    rectangle.SetAnchoredPosition(defaultTargetLocalPos);
    rectangle.SetSizeDelta(defaultTargetSize);
    rectangle.SetLocalScale(defaultTargetScale);
}

Vec2 RestingLayout::WorldPosition() const {
    const RectTransform& parent = defaultTargetParent->Transform();
    const Rect room = parent.LocalRect();
    // Along one axis, a parent from -500 with size 1000 and both anchors at 0.25 gives -500 + 1000
    // * 0.5 / 2 = -250.
    const Vec2 anchorsMiddle = room.min + room.size * (defaultTargetAnchorMin + defaultTargetAnchorMax) / 2;
    // The stored position is that of the pivot, so this steps on to the centre: position 40, size
    // 200 and pivot 0 give 40 + 200 * 0.5 = 140.
    const Vec2 offset = defaultTargetLocalPos + defaultTargetSize * (Anchor::Center - defaultTargetPivot);
    return parent.LocalToWorld().Apply(anchorsMiddle + offset);
}

std::optional<Pinch> Pinch::Current() {
    std::vector<Vec2> fingers;
    for (const Touch& touch : Input::Touches()) {
        if (touch.IsDown()) {
            fingers.push_back(touch.position);
        }
    }
    // Touches that are not down are skipped above, so the pair is the first two held fingers in
    // the input's order.
    return fingers.size() < 2 ? std::nullopt : std::optional(Pinch{fingers[0], fingers[1]});
}

int CountFingersDown() {
    return static_cast<int>(std::ranges::count_if(Input::Touches(), &Touch::IsDown));
}

bool IsAnyFingerCancelled() {
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return touch.phase == TouchPhase::Canceled; });
}

Ref<SceneObject> ObjectUnderPointer(std::span<const Ref<SceneObject>> passedThrough) {
    for (const auto& hit : HitTest(Input::PointerPosition())) {
        if (std::ranges::count(passedThrough, hit) == 0) {
            return hit;
        }
    }
    // Reached when nothing is hit or every hit is passed through; callers get an empty reference.
    return {};
}

void SetNormalizedPivot(RectTransform& rectangle, Vec2 pivot) {
    // Changing the pivot alone would move the picture, as its position is that of the pivot. With
    // size 200 and scale 2, going from 0.5 to 0.75 needs a shift of 200 * 2 * 0.25 = 100.
    const Vec2 shift = rectangle.Size() * rectangle.LocalScale() * (pivot - rectangle.Pivot());
    const Vec2 position = rectangle.LocalPosition();
    rectangle.SetPivot(pivot);
    rectangle.SetLocalPosition(position + shift);
}

void PivotOn(RectTransform& rectangle, Vec2 worldPoint) {
    // An empty rectangle keeps its pivot, since the fractions below would divide by zero.
    if (const Rect local = rectangle.LocalRect(); local.size.x > 0 && local.size.y > 0) {
        // Measured from the corner because local coordinates start at the pivot: a point at 50 in
        // a rectangle from -100 with size 200 gives 150 / 200 = 0.75.
        const Vec2 fromCorner = rectangle.ToLocal(worldPoint) - local.min;
        SetNormalizedPivot(rectangle, {fromCorner.x / local.size.x, fromCorner.y / local.size.y});
    }
}

Routine Glide(Ref<SceneObject> picture, Vec2 scale, Vec2 worldPosition, Timing timing) {
    // The target is a centre, so the pivot must be there before the start position is read. This
    // is a plain function, not a coroutine: the start values are taken at the call and copied into
    // the tween.
    SetNormalizedPivot(picture->Transform(), Anchor::Center);
    const Vec2 startScale = picture->Transform().LocalScale();
    const Vec2 startPosition = picture->Transform().WorldPosition();
    return Tween(std::move(timing), [=](float amount) {
        // Clamping keeps a curve that overshoots from carrying the picture past its target.
        picture->Transform().SetLocalScale(Lerp(startScale, scale, Clamp01(amount)));
        picture->Transform().SetWorldPosition(Lerp(startPosition, worldPosition, Clamp01(amount)));
    });
}

} // namespace Zelto
