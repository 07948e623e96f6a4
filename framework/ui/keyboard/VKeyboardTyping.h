#pragma once

#include <string>

#include "framework/ui/keyboard/VKeyboard.h"
#include "framework/ui/keyboard/VKeyboardLayout.h"

namespace Talvek::VKeyboard {

/// Lets the characters typed on the computer's keyboard press the keys of the open on-screen keyboard, while nothing
/// covers it. Its other keys are `VKeyboardInputNavigation`'s.
class VKeyboardTyping : public Engine::Component {
private:
    void OnCreate() override { keyboard = Object().Require<VKeyboard>(); }
    void OnUpdate() override;

    [[nodiscard]] Engine::Ref<VKey> WantedKey() const;
    [[nodiscard]] Engine::Ref<VKey> KeyFor(const std::string& character) const;

    Engine::Ref<VKeyboard> keyboard;
};

} // namespace Talvek::VKeyboard
