#pragma once

#include "framework/ui/keyboard/VKeyboardEventHandler.h"

namespace Zelto {

/// The keyboard covers this much of the bottom of the screen.
inline constexpr float KeyboardHeight = 600;

/// The on-screen keyboard, all but its event handler.
void BuildKeyboard(Engine::SceneObject& root);

/// The template of a keyboard whose presses go to a `Handler`.
template <std::derived_from<Talvek::VKeyboard::IKeyboardEventHandler> Handler>
[[nodiscard]] Engine::Template Keyboard() {
    return [](Engine::SceneObject& root) {
        BuildKeyboard(root);
        root.Add<Handler>();
    };
}

} // namespace Zelto
