#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/system/media/Texture.h"

namespace Engine {

enum class FontWeight { Regular, Medium, Bold };

/// One weight of the game's typeface, with a fallback for the characters that it lacks. Its measures are fractions of
/// the font size, so text takes the same room in a window of any size.
class Font {
public:
    static constexpr float CapHeight = 0.7F;
    static constexpr float LineHeight = 1.25F;

    struct Letter {
        char32_t character = 0;
        /// Pixels from the start of the line.
        float x = 0;
    };

    /// White letters on a clear ground; no texture when none of them shows.
    struct Lettering {
        TexturePtr texture;
        /// The start of the baseline, in whole pixels from the texture's top-left corner.
        Vec2 origin;
    };

    /// Throws when the font's files cannot be read.
    [[nodiscard]] static Font& Of(FontWeight weight);

    Font(std::string_view file, std::string_view fallbackFile);
    ~Font();

    [[nodiscard]] float Advance(char32_t character);
    /// What to add to the advance of `left` when `right` follows it.
    [[nodiscard]] float Kerning(char32_t left, char32_t right);
    [[nodiscard]] Lettering Render(std::span<const Letter> letters, float pixelSize);

private:
    class Face;

    [[nodiscard]] Face& FaceFor(char32_t character);

    std::unique_ptr<Face> main;
    std::unique_ptr<Face> fallback;
};

} // namespace Engine
