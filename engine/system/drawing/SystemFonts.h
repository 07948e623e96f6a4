#pragma once

#include <filesystem>
#include <optional>

#include "engine/system/drawing/Font.h"

/// Finds, among the fonts installed on the machine, one that draws a character that the game's own fonts lack.
namespace Engine::SystemFonts {

struct FontFile {
    std::filesystem::path path;
    /// The face's place in a collection of several.
    int index = 0;

    bool operator==(const FontFile&) const = default;
};

/// The scalable font nearest to `weight` that has a glyph for `character`; none when no installed font has one.
[[nodiscard]] std::optional<FontFile> With(char32_t character, FontWeight weight);

} // namespace Engine::SystemFonts
