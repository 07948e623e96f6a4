#include "engine/base/Url.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/Regex.h"

namespace Engine::Url {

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
    static const Regex absolute(R"(\A[A-Za-z][A-Za-z0-9+.\-]*:.)");
    return absolute.IsMatch(url);
}

bool IsWeb(std::string_view url) {
    // The host is a name or an IPv6 address in brackets, and a port runs from 1 to 65535.
    static const Regex web(R"(\A(?i:https?)://(?:[^/?#@\s\p{Cc}]+@)?(?:[^/?#:@\[\]\s\p{Cc}]++|\[[0-9A-Fa-f:.]++\]))"
                           R"((?::(?:[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9])"
                           R"(|6553[0-5]))?(?:[/?#]\P{Cc}*+)?\z)");
    return web.IsMatch(url);
}

} // namespace Engine::Url
