#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"

/// The desktop around the window: its clipboard and its web browser. A program without a window touches neither.
namespace Engine::Shell {

void SetClipboardText(const std::string& text);
/// Without a window, what was last set.
[[nodiscard]] std::string ClipboardText();

/// Shows an http or https address in the browser. Anything else is refused with a warning, and gives false, as does
/// a window where no browser can be started.
bool OpenUrl(const std::string& url);
/// Raised for each address that `OpenUrl` shows.
inline Event<const std::string&> OnUrlOpened;

/// Raise it to ask the desktop to bring the window to the front.
inline Event<> OnWindowWanted;

inline const Lifetime::Enrolment freshEvents{[] {
    OnUrlOpened.Clear();
    OnWindowWanted.Clear();
}};

} // namespace Engine::Shell
