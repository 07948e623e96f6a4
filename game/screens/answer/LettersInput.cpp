/*
 * Opens the shared on-screen keyboard on a label and passes on what it submits or changes while
 * the component is enabled. Disabling closes the keyboard and drops the subscriptions. A verdict
 * tints the text until the next keystroke or an explicit Setup restores the colour.
 */
#include "game/screens/answer/LettersInput.h"

#include "framework/online/localization/LocalizationManager.h"
#include "framework/ui/keyboard/VKeyboard.h"

namespace Zelto {
namespace {

using Talvek::Localization::DeviceLanguage;
using Talvek::Localization::LocalizationManager;
using Talvek::VKeyboard::VKeyboard;
using Talvek::VKeyboard::VKeyboardStandard;

VKeyboardStandard StandardOfDevice() {
    const DeviceLanguage language = LocalizationManager::GetDeviceLanguageName();
    if (language == DeviceLanguage::German) {
        return VKeyboardStandard::Qwertz;
    }
    // A French device whose country code is CA fails this test and goes on to Qwerty.
    if (language == DeviceLanguage::French && LocalizationManager::GetDeviceCountryCode() != "CA") {
        return VKeyboardStandard::Azerty;
    }
    return VKeyboardStandard::Qwerty;
}

} // namespace

void LettersInput::Setup() {
    if (defaultTextColor) {
        inputText->SetColor(*defaultTextColor);
    }
}

void LettersInput::Show() {
    inputText->SetText({});
    VKeyboard::Open(inputText, Talvek::VKeyboard::VKeyboardLayoutType::LowerLetter, false);
}

void LettersInput::Resume() const {
    using enum Talvek::VKeyboard::VKeyboardState;
    // A keyboard still sliding away counts as put away; one in another state is left alone.
    if (VKeyboard::State() == Closed || VKeyboard::State() == Closing) {
        // As when keyboard mode begins, so that no keystroke is lost to a slide.
        VKeyboard::Open(inputText, Talvek::VKeyboard::VKeyboardLayoutType::LowerLetter, false);
    }
}

void LettersInput::Hide() {
    VKeyboard::Close(false);
}

void LettersInput::Clear() {
    if (const auto keyboard = VKeyboard::Instance()) {
        keyboard->Clear();
    }
}

void LettersInput::Validate() const {
    // With no output string, an empty answer is sent rather than nothing.
    Validate(VKeyboard::OutputString().value_or(""));
}

void LettersInput::NotifyGoodAnswer() {
    Tint(correctColor);
    Hide();
}

void LettersInput::OnCreate() {
    VKeyboard::SetStandard(StandardOfDevice());
}

void LettersInput::OnEnable() {
    keyboardEvents += VKeyboard::OnSubmit.Subscribe(this, [this](const std::string& text) { Validate(text); });
    keyboardEvents += VKeyboard::OnValueChanged.Subscribe(this, [this](const std::string& text) {
        Setup();
        OnValueChanged.Raise(text);
    });
}

void LettersInput::OnDisable() {
    Hide();
    keyboardEvents = {};
}

// Only the first tint notes the label's colour. By a second one, say correct after wrong, the
// label may still be in wrongColor, and noting that would make Setup restore the wrong shade.
void LettersInput::Tint(Engine::Color color) {
    // Not noted at creation: an answer given with the tiles tints the field before it has ever been shown.
    defaultTextColor = defaultTextColor.value_or(inputText->Color());
    inputText->SetColor(color);
}

} // namespace Zelto
