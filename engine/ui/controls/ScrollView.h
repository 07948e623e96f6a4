#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvents.h"

namespace Engine {

/// Moves a larger content behind its own rectangle, by drag or wheel, with inertia and a spring at the ends.
/// The content is a child anchored at the top; the view's object wants a `RectClip` and a graphic that takes touches.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    /// How far one notch of the wheel moves the content.
    static constexpr float WheelStep = 160;

    /// How far the content has moved left and up from its start.
    [[nodiscard]] Vec2 Offset() const;
    /// Stays within the content, and stops any movement.
    void SetOffset(Vec2 offset);
    [[nodiscard]] Vec2 MaxOffset() const;
    /// 1 is the top and 0 the bottom.
    void SetVerticalNormalizedPosition(float position);
    void StopMovement() { velocity = {}; }

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    Ref<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    /// Raised late in each frame in which the content has moved.
    Event<> OnValueChanged;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void MoveTo(Vec2 offset);
    [[nodiscard]] Vec2 Clamped(Vec2 offset) const;
    [[nodiscard]] Vec2 FreeAxes() const;
    void Glide(float seconds);

    Vec2 velocity;
    Vec2 lastOffset;
    Vec2 dragOffset;
    bool dragging = false;
};

} // namespace Engine
