#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"
#include "engine/system/media/Texture.h"

namespace Engine {

enum class FontWeight { Regular, Medium, Bold };

/// One weight of the game's typeface, with a fallback for the characters that it lacks, and for those that both lack,
/// a font of the system that has them. Its measures are fractions of the font size, so text takes the same room in a
/// window of any size.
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
    /// Whether the game's own fonts draw the character in every weight, wherever it runs.
    [[nodiscard]] static bool IsOwn(char32_t character);

    Font(std::string_view file, std::string_view fallbackFile, FontWeight weight);
    ~Font();

    [[nodiscard]] float Advance(char32_t character);
    /// What to add to the advance of `left` when `right` follows it.
    [[nodiscard]] float Kerning(char32_t left, char32_t right);
    [[nodiscard]] Lettering Render(std::span<const Letter> letters, float pixelSize);

private:
    class Face;

    [[nodiscard]] Face& FaceFor(char32_t character);
    /// Null when no font of the system has the character.
    [[nodiscard]] Face* SystemFaceFor(char32_t character);
    void ForgetSystemFonts();

    static const Lifetime::Enrolment fresh;

    FontWeight weight;
    std::unique_ptr<Face> main;
    std::unique_ptr<Face> fallback;
    std::vector<std::unique_ptr<Face>> systemFaces;
    std::unordered_map<char32_t, Face*> systemFaceOf;
    int systemLookups = 0;
};

} // namespace Engine
