#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

/// The tags that a label understands.
namespace Engine::Markup {

/// What the open tags say about a stretch of text.
struct Format {
    bool operator==(const Format&) const = default;

    bool bold = false;
    bool underlined = false;
    float scale = 1;
    std::optional<Color> color;
    std::optional<std::string> link;
};

/// Text in one format, or else one sprite.
struct Span {
    Format format;
    std::u32string text;
    std::string sprite;
};

/// Whatever is not a well-formed tag is text. A tag that is never closed lasts to the end.
[[nodiscard]] std::vector<Span> Parse(std::string_view markup);
[[nodiscard]] std::string Escape(std::string_view plain);

} // namespace Engine::Markup
