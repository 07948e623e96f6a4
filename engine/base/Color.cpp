/*
 * Turns colour text into channel values and picks blended colours from a gradient. Text that
 * starts with '#' is widened to eight hex digits and decoded as one number, and other text is
 * looked up in a table of names. Text that fits neither gives an empty optional.
 */
#include "engine/base/Color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "engine/base/Text.h"

namespace Engine {
namespace {

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 9> NamedColors{{
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"orange", 0xFFA500},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

std::optional<Color> ParseHex(std::string_view written) {
    std::string digits;
    for (const char digit : written) {
        // Short forms double each digit, so "F80" becomes "FF8800" and then gets an opaque "FF".
        digits.append(written.size() <= 4 ? 2 : 1, digit);
    }
    if (digits.size() == 6) {
        digits += "FF";
    }
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so "12G456" ends early and is
    // refused.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHex(text.substr(1));
    }
    for (const auto& [name, rgb] : NamedColors) {
        if (Text::EqualsIgnoreCase(name, text)) {
            return Hex(rgb);
        }
    }
    return std::nullopt;
}

Color Gradient::At(float position) const {
    if (colors.empty()) {
        return Colors::White;
    }
    const std::size_t last = colors.size() - 1;
    // NaN fails the comparison and lands on 0. With three colours, 0.75 gives place 1.5, halfway
    // between the last two.
    const float place = position > 0 ? std::min(position, 1.F) * static_cast<float>(last) : 0;
    const auto below = static_cast<std::size_t>(place);
    // At position 1 `below` is already `last`, and the `min` keeps the second index in range.
    return colors[below] + (colors[std::min(below + 1, last)] - colors[below]) * (place - static_cast<float>(below));
}

} // namespace Engine
