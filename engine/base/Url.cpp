#include "engine/base/Url.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/format.h>

#include "engine/base/Regex.h"

namespace Engine::Url {
namespace {

/// The characters that a pattern's "." does not match.
bool StartsWithLineBreak(std::string_view text) {
    constexpr std::array<std::string_view, 7> Breaks = {"\n", "\v", "\f", "\r", "\u0085", "\u2028", "\u2029"};
    return std::ranges::any_of(Breaks, [&](std::string_view lineBreak) { return text.starts_with(lineBreak); });
}

} // namespace

std::string Escape(std::string_view text) {
    constexpr std::string_view Unreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        if (Unreserved.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape = text.size() >= 3 && text.front() == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

bool IsAbsolute(std::string_view url) {
    // Asked of every picture that a screen shows, so it is read by hand rather than by a pattern.
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isSchemeChar = [&](char c) {
        return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '.' || c == '-';
    };
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !isLetter(url.front()) ||
        !std::ranges::all_of(url.substr(1, colon - 1), isSchemeChar)) {
        return false;
    }
    const std::string_view rest = url.substr(colon + 1);
    return !rest.empty() && !StartsWithLineBreak(rest);
}

bool IsWeb(std::string_view url) {
    // The host is a name or an IPv6 address in brackets, and a port runs from 1 to 65535.
    static const Regex web(R"(\A(?i:https?)://(?:[^/?#@\s\p{Cc}]+@)?(?:[^/?#:@\[\]\s\p{Cc}]++|\[[0-9A-Fa-f:.]++\]))"
                           R"((?::(?:[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9])"
                           R"(|6553[0-5]))?(?:[/?#]\P{Cc}*+)?\z)");
    return web.IsMatch(url);
}

} // namespace Engine::Url
