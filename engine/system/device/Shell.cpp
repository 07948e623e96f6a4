/*
 * Reaches the desktop's clipboard and browser through SDL, and stands in for both when SDL's video
 * part is not running. The clipboard then lives in a string of this program, and an opened address
 * only raises the event. Text is repaired on its way in and on its way out.
 */
#include "engine/system/device/Shell.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL.h>
#include <unistd.h>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace Engine::Shell {
namespace {

std::string ownClipboard;

const Lifetime::Enrolment fresh([] { ownClipboard.clear(); });

bool HasWindow() {
    // Tells whether SDL's video part is running, which Window starts before it opens anything.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool IsWebAddress(const std::string& url) {
    const std::string lower = Text::ToLower(url);
    // The byte is taken as unsigned because a signed one above 127 would be negative and pass for
    // a control character.
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

/// SDL hands a page to xdg-open and does not wait to hear whether it could, so only its absence tells.
bool CanStartBrowser() {
    const char* path = std::getenv("PATH");
    return std::ranges::any_of(Text::Split(path ? path : "", ':'), [](const std::string& folder) {
        // An empty entry in PATH stands for the current folder.
        const std::filesystem::path opener = std::filesystem::path(folder.empty() ? "." : folder) / "xdg-open";
        std::error_code error;
        // The overload with an error code gives false for an unreadable folder instead of
        // throwing.
        return std::filesystem::is_regular_file(opener, error) && access(opener.c_str(), X_OK) == 0;
    });
}

} // namespace

void SetClipboardText(const std::string& text) {
    // Kept even when there is a window, so that ClipboardText still has it once the video part has
    // stopped.
    ownClipboard = Text::Repair(text);
    if (HasWindow() && SDL_SetClipboardText(ownClipboard.c_str()) != 0) {
        Log::Warning("Cannot write to the clipboard: {}", SDL_GetError());
    }
}

std::string ClipboardText() {
    if (!HasWindow()) {
        return ownClipboard;
    }
    // SDL allocates this text, so it must go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? Text::Repair(text.get()) : "";
}

bool OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not a web address: {}", url);
        return false;
    }
    if (HasWindow() && !CanStartBrowser()) {
        Log::Warning("Cannot open {}: there is no xdg-open to start a browser", url);
        return false;
    }
    if (HasWindow() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    // Reached without a window too, so subscribers hear of the address although no browser was
    // asked.
    OnUrlOpened.Raise(url);
    return true;
}

} // namespace Engine::Shell
