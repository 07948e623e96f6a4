#pragma once

#include <optional>
#include <span>

#include "engine/scene/SceneObject.h"
#include "engine/scene/animation/Tween.h"

namespace Zelto {

/// Where a picture lies while it is not zoomed.
class RestingLayout {
public:
    RestingLayout() = default;
    explicit RestingLayout(Engine::SceneObject& picture);

    /// Moves the picture into `layer`, centred on itself and as large as it rests, without moving it on the screen.
    void Lift(Engine::SceneObject& picture, Engine::SceneObject& layer) const;
    void Restore(Engine::SceneObject& picture) const;

    /// Worked out anew each time, since the screen may have been laid out again.
    [[nodiscard]] Engine::Vec2 WorldPosition() const;
    [[nodiscard]] Engine::Vec2 Scale() const { return defaultTargetScale; }

private:
    Engine::Ref<Engine::SceneObject> defaultTargetParent;
    int defaultTargetSiblingIndex = 0;
    Engine::Vec2 defaultTargetAnchorMin;
    Engine::Vec2 defaultTargetAnchorMax;
    Engine::Vec2 defaultTargetPivot;
    Engine::Vec2 defaultTargetLocalPos;
    Engine::Vec2 defaultTargetSize;
    Engine::Vec2 defaultTargetScale;
};

/// The first two fingers on the screen.
struct Pinch {
    /// Nothing with fewer than two.
    [[nodiscard]] static std::optional<Pinch> Current();

    [[nodiscard]] Engine::Vec2 Middle() const { return (one + two) / 2; }
    [[nodiscard]] float SquaredSpan() const { return (two - one).SquaredLength(); }

    Engine::Vec2 one;
    Engine::Vec2 two;
};

[[nodiscard]] int CountFingersDown();
/// Whether a finger was taken off the screen in this frame, as by a loss of focus, rather than lifted.
[[nodiscard]] bool IsAnyFingerCancelled();

/// The frontmost object under the pointer that takes touches and is none of `passedThrough`.
[[nodiscard]] Engine::Ref<Engine::SceneObject> ObjectUnderPointer(
    std::span<const Engine::Ref<Engine::SceneObject>> passedThrough);

/// Both leave the rectangle where it is on the screen.
void SetNormalizedPivot(Engine::RectTransform& rectangle, Engine::Vec2 pivot);
void PivotOn(Engine::RectTransform& rectangle, Engine::Vec2 worldPoint);

/// Scales a picture about its centre while that moves to a point of the screen.
Engine::Routine Glide(Engine::Ref<Engine::SceneObject> picture, Engine::Vec2 scale, Engine::Vec2 worldPosition,
                      Engine::Timing timing);

} // namespace Zelto
