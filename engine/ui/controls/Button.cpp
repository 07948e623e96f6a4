/*
 * Turns pointer events and the interactable flag into one state and dresses the button to match.
 * Changes of state go through SetPressed, which scales, swaps the sprite and then tells listeners,
 * and does nothing when the state stays the same. Clicks go past it and look at the flag and the
 * component's activity instead.
 */
#include "engine/ui/controls/Button.h"

namespace Engine {

void Button::SetInteractable(bool value) {
    interactable = value;
    // Needs the new flag: a held button that is switched off becomes Disabled, and switching it on
    // again gives Normal, even with the finger still down.
    SetPressed(state == State::Pressed);
}

void Button::Click() {
    if (interactable && IsActiveAndEnabled()) {
        OnClick.Raise();
    }
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    SetPressed(true);
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
    SetPressed(false);
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

void Button::SetPressed(bool pressed) {
    const State next = !interactable ? State::Disabled : pressed ? State::Pressed : State::Normal;
    const State previous = std::exchange(state, next);
    if (previous == next) {
        return;
    }
    if (pressedObject && next == State::Pressed) {
        // Read at each press, so with the default factor an object resting at scale 2 goes to 1.9
        // and back.
        restingScale = pressedObject->Transform().LocalScale();
        pressedObject->Transform().SetLocalScale(restingScale * pressedScale);
    } else if (pressedObject && pressedObject->Transform().LocalScale() == restingScale * pressedScale) {
        // Only when no animation has taken the scale over in the meantime.
        pressedObject->Transform().SetLocalScale(restingScale);
    }
    if (auto* image = dynamic_cast<Image*>(targetGraphic.Get())) {
        image->SetOverrideSprite(next == State::Pressed    ? pressedSprite
                                 : next == State::Disabled ? disabledSprite
                                                           : Sprite());
    }
    OnStateChanged.Raise(next);
}

} // namespace Engine
