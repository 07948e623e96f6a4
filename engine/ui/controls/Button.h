#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/PointerEvents.h"

namespace Engine {

/// Raises `OnClick` when a graphic that takes touches, on its object or below it, is tapped.
class Button : public Component, public IPressHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    [[nodiscard]] bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    [[nodiscard]] State CurrentState() const { return state; }

    /// Acts as a tap does.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> OnClick;
    Event<State> OnStateChanged;

    /// Shrinks by `pressedScale` while the button is pressed.
    Ref<SceneObject> pressedObject;
    float pressedScale = 0.95F;

    /// An image here shows these sprites, where they are set, in the matching state.
    Ref<Graphic> targetGraphic;
    Sprite pressedSprite;
    Sprite disabledSprite;

private:
    void OnDisable() override { SetPressed(false); }
    void SetPressed(bool pressed);

    State state = State::Normal;
    Vec2 restingScale{1, 1};
    bool interactable = true;
};

} // namespace Engine
