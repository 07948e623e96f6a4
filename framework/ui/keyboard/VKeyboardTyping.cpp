/*
 * Turns characters typed on the computer's keyboard into presses of on-screen keys. Each update of
 * an opened keyboard looks for a key that writes the typed text, and only when one is found runs
 * the reach test and presses it.
 */
#include "framework/ui/keyboard/VKeyboardTyping.h"

#include "engine/base/Text.h"
#include "engine/system/input/Input.h"
#include "framework/ui/keyboard/VKeyboardInputNavigation.h"
#include "framework/ui/keyboard/VKeyboardReach.h"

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
    if (const auto key = WantedKey(); key && IsWithinReach(*keyboard)) {
        Press(*key);
    }
}

Ref<VKey> VKeyboardTyping::WantedKey() const {
    const std::string& typed = Engine::Input::TypedText();
    if (typed.empty()) {
        return {};
    }
    // The space bar presses the selected key while the player steers with the arrows.
    if (const auto* navigation = Object().Get<VKeyboardInputNavigation>();
        typed == " " && navigation && navigation->IsSteering()) {
        return {};
    }
    // KeyFor searches every layout for one form before the next is tried, so an exact match in
    // another layout beats a lower-case match in the current one. With only an "a" key, a typed
    // "A" is found by the second form.
    for (const std::string& character : {typed, Engine::Text::ToLower(typed), Engine::Text::WithoutMarks(typed)}) {
        if (auto key = KeyFor(character)) {
            return key;
        }
    }
    return {};
}

Ref<VKey> VKeyboardTyping::KeyFor(const std::string& character) const {
    auto key = keyboard->GetCurrentLayout()->FindKeyThatWrites(character);
    // The current layout has priority; a key once found is kept through the rest of the loop.
    for (const auto& layout : keyboard->Layouts()) {
        key = key ? key : layout->FindKeyThatWrites(character);
    }
    return key;
}

} // namespace Talvek::VKeyboard
