#include "framework/ui/keyboard/VKey.h"

#include <array>

#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "framework/ui/keyboard/VKeyboard.h"
#include "framework/ui/keyboard/VKeyboardEventHandler.h"
#include "framework/ui/keyboard/VKeyboardLine.h"
#include "framework/ui/keyboard/VKeyboardReach.h"

namespace Talvek::VKeyboard {
namespace {

using Engine::Ref;

std::string NameOf(VKeyBehaviour behaviour) {
    static constexpr std::array Names{"None",           "Write",          "Highlight",      "Erase",
                                      "Clear",          "ToLowerLetters", "ToUpperLetters", "ToNumbers",
                                      "ToSpecialChars", "ToCustomType1",  "ToCustomType2",  "ToCustomType3",
                                      "Submit"};
    const auto index = static_cast<std::size_t>(behaviour);
    return index < Names.size() ? Names[index] : std::to_string(index);
}

template <class Part>
void Remove(Ref<Part>& part) {
    std::exchange(part, {})->Object().Destroy();
}

} // namespace

void VKey::Setup(VKeyboard& owner, VKeyboardLine& row, VKeyData keyData) {
    keyboard = owner;
    line = row;
    data = std::move(keyData);

    Object().SetName(Engine::Text::IsBlank(data->Label) ? NameOf(data->OnPressDown) : data->Label);
    SelectedImage->SetColor(owner.Style().SelectionColor);
    SelectedImage->Object().SetActive(false);
    SetupLabel();
    SetupIcon();
    SetupBackground();
    if (ShouldHighlight()) {
        StopHighlight();
    } else {
        std::exchange(highlightObject, {})->Destroy();
    }
}

bool VKey::HasBehaviour(VKeyBehaviour behaviour) const {
    return data && (data->OnPressDown == behaviour || data->OnPressUp == behaviour || data->OnLongPress == behaviour);
}

void VKey::SetLeftKey(const Ref<VKey>& key) {
    leftKey = key;
    if (key) {
        key->rightKey = this;
    }
}

void VKey::SetRightKey(const Ref<VKey>& key) {
    rightKey = key;
    if (key) {
        key->leftKey = this;
    }
}

void VKey::Select() const {
    SelectedImage->Object().SetActive(true);
}

void VKey::Unselect() {
    SelectedImage->Object().SetActive(false);
    LetGo();
}

void VKey::StartHighlight() const {
    if (highlightObject) {
        highlightObject->SetActive(true);
    }
}

void VKey::StopHighlight() const {
    if (highlightObject) {
        highlightObject->SetActive(false);
    }
}

void VKey::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    isDown = true;
    longPressed = false;
    pressTime = 0;
    keyboard->EventHandler().HandlePressDown(data.value());
    if (data->OnPressDown == VKeyBehaviour::Highlight) {
        StartHighlight();
    }
    OnPressDown.Raise();
}

void VKey::OnPointerUp(const Engine::PointerEvent& event) {
    if (event.cancelled) {
        return LetGo();
    }
    if (isDown) {
        LetGo();
        if (CanAct()) {
            keyboard->EventHandler().HandlePressUp(data.value());
        }
    }
    OnPressUp.Raise();
}

void VKey::OnUpdate() {
    if (!isDown) {
        return;
    }
    if (!CanAct()) {
        LetGo();
        return;
    }
    if (longPressed) {
        return;
    }
    pressTime += Engine::Time::Delta();
    if (pressTime >= LongPressTimeThreshold) {
        longPressed = true;
        keyboard->EventHandler().HandleLongPress(data.value());
        OnLongPress.Raise();
    }
}

bool VKey::CanAct() const {
    return VKeyboard::State() == VKeyboardState::Opened && IsWithinReach(*keyboard);
}

void VKey::LetGo() {
    isDown = false;
    StopHighlight();
}

void VKey::SetupLabel() {
    if (data->Label.empty()) {
        Remove(labelText);
        Remove(highlightText);
        return;
    }
    const VKeyboardStyle& style = keyboard->Style();
    for (const auto& label : {labelText, highlightText}) {
        Engine::TextStyle lettering = label->Style();
        lettering.weight = style.KeyLabelFont;
        label->SetStyle(lettering);
        label->SetText(Engine::Label::Escape(data->Label));
        label->SetColor(style.FontColor);
    }
    const float size = data->SpecialKey ? style.SpecialFontSize : style.StandardFontSize;
    labelText->SetFontSize(IsSubmitButton() ? style.SubmitFontSize : size);
}

void VKey::SetupIcon() {
    if (!data->Icon) {
        Remove(iconImage);
        Remove(highlightIconImage);
        return;
    }
    for (const auto& image : {iconImage, highlightIconImage}) {
        image->SetSprite(data->Icon);
        image->SetColor(keyboard->Style().IconColor);
    }
}

void VKey::SetupBackground() {
    if (!IsNavigable()) {
        Remove(backgroundImage);
        layoutElement->SetFlexibleWidth(-1);
        layoutElement->SetMinWidth(data->Width);
        return;
    }
    const VKeyboardStyle& style = keyboard->Style();
    const Engine::Color color = data->SpecialKey ? style.SpecialKeyColor : style.StandardKeyColor;
    backgroundImage->SetColor(IsSubmitButton() ? style.SubmitKeyColor : color);
    layoutElement->SetFlexibleWidth(data->Width);
}

} // namespace Talvek::VKeyboard
