#include "engine/system/device/Shell.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace Engine::Shell {
namespace {

std::string ownClipboard;

const Lifetime::Enrolment fresh([] { ownClipboard.clear(); });

bool HasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool IsWebAddress(const std::string& url) {
    const std::string lower = Text::ToLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

} // namespace

void SetClipboardText(const std::string& text) {
    ownClipboard = Text::Repair(text);
    if (HasWindow() && SDL_SetClipboardText(ownClipboard.c_str()) != 0) {
        Log::Warning("Cannot write to the clipboard: {}", SDL_GetError());
    }
}

std::string ClipboardText() {
    if (!HasWindow()) {
        return ownClipboard;
    }
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? Text::Repair(text.get()) : "";
}

bool OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not a web address: {}", url);
        return false;
    }
    if (HasWindow() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
    OnUrlOpened.Raise(url);
    return true;
}

} // namespace Engine::Shell
