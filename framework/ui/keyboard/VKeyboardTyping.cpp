#include "framework/ui/keyboard/VKeyboardTyping.h"

#include "engine/base/Text.h"
#include "engine/system/input/Input.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/graphics/DrawOrder.h"
#include "framework/ui/navigation/PopupView.h"

namespace Talvek::VKeyboard {
namespace {

using Engine::Ref;

constexpr float PreviewSeconds = 0.08F;

void Press(VKey& key) {
    key.OnPointerDown({});
    key.OnPointerUp({});
    key.StartHighlight();
    key.Invoke(PreviewSeconds, Engine::Bind(&key, &VKey::StopHighlight));
}

} // namespace

void VKeyboardTyping::OnUpdate() {
    if (VKeyboard::State() != VKeyboardState::Opened) {
        return;
    }
    if (const auto key = WantedKey(); key && IsWithinReach()) {
        Press(*key);
    }
}

Ref<VKey> VKeyboardTyping::WantedKey() const {
    if (Engine::Input::WasPressed(Engine::Key::Backspace)) {
        return keyboard->GetCurrentLayout()->FindKeyWithBehaviour(VKeyBehaviour::Erase);
    }
    if (Engine::Input::WasPressed(Engine::Key::Return)) {
        return keyboard->GetCurrentLayout()->FindKeyWithBehaviour(VKeyBehaviour::Submit);
    }
    const std::string& typed = Engine::Input::TypedText();
    if (typed.empty()) {
        return {};
    }
    for (const std::string& character : {typed, Engine::Text::ToLower(typed), Engine::Text::WithoutMarks(typed)}) {
        if (auto key = KeyFor(character)) {
            return key;
        }
    }
    return {};
}

Ref<VKey> VKeyboardTyping::KeyFor(const std::string& character) const {
    auto key = keyboard->GetCurrentLayout()->FindKeyThatWrites(character);
    for (const auto& layout : keyboard->Layouts()) {
        key = key ? key : layout->FindKeyThatWrites(character);
    }
    return key;
}

bool VKeyboardTyping::IsWithinReach() const {
    if (Engine::TextInput::IsAnyFocused() || !Navigation::PopupView::AllPopups().empty()) {
        return false;
    }
    // Whatever would stop a finger, such as a tutorial or an advertisement, stops the typing too.
    const auto hits = Engine::HitTest(keyboard->layoutContainer->Transform().WorldRect().Center());
    return !hits.empty() && hits.front()->IsWithin(Object());
}

} // namespace Talvek::VKeyboard
