#include "engine/system/drawing/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/system/drawing/SystemFonts.h"
#include "engine/system/storage/Folders.h"

namespace Engine {
namespace {

/// Whole pixels at this size are fine enough to measure in.
constexpr int MeasuringSize = 1000;
/// Glyphs are drawn this many times too wide and then narrowed, which places them to a fraction of a pixel.
constexpr int Oversampling = 4;
/// A point is a 72nd of an inch, so at this resolution it is an eighth of a pixel.
constexpr int StepsPerPixel = 8;
constexpr unsigned Resolution = 72 / StepsPerPixel;
constexpr std::size_t GlyphBudget = 8'000'000;
constexpr int MaxLetteringWidth = 8192;
/// Each look-up among the system's fonts reads their tables, so a text of many unknown characters asks only so often.
constexpr int MaxSystemLookups = 64;

/// How much of each oversampled pixel a character covers.
struct Glyph {
    /// From the pen to the top-left corner, downward.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Handle Open(const SystemFonts::FontFile& file, int hinting) {
    Handle font(TTF_OpenFontIndex(file.path.c_str(), MeasuringSize, file.index), TTF_CloseFont);
    if (!font) {
        throw std::runtime_error(fmt::format("Cannot read the font {}: {}", file.path.string(), TTF_GetError()));
    }
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

int FloorToPixel(int oversampled) {
    return static_cast<int>(std::floor(static_cast<float>(oversampled) / Oversampling));
}

} // namespace

/// One font file, and what has been measured and drawn from it.
class Font::Face {
public:
    explicit Face(SystemFonts::FontFile file)
        : file(std::move(file)), ruler(Open(this->file, TTF_HINTING_NONE)), pen(Open(this->file, TTF_HINTING_NONE)) {}

    [[nodiscard]] const SystemFonts::FontFile& File() const { return file; }

    [[nodiscard]] bool Has(char32_t character) const { return TTF_GlyphIsProvided32(ruler.get(), character) != 0; }

    /// Measured between two bars, so that ink which overhangs its own room does not count.
    float Width(const std::u32string& text) {
        const auto [entry, isNew] = widths.try_emplace(text);
        if (isNew) {
            const int barred = PixelWidth('|' + Text::FromCodePoints(text) + '|');
            entry->second = static_cast<float>(barred - PixelWidth("||")) / MeasuringSize;
        }
        return entry->second;
    }

    const Glyph& GlyphOf(char32_t character, int steps) {
        const auto [entry, isNew] = glyphs.try_emplace({steps, character});
        if (isNew) {
            entry->second = Draw(character, steps);
            glyphBytes += entry->second.coverage.size();
        }
        return entry->second;
    }

    void Trim() {
        if (glyphBytes > GlyphBudget) {
            glyphs.clear();
            glyphBytes = 0;
        }
    }

private:
    [[nodiscard]] int PixelWidth(const std::string& text) const {
        int width = 0;
        TTF_SizeUTF8(ruler.get(), text.c_str(), &width, nullptr);
        return width;
    }

    Glyph Draw(char32_t character, int steps) {
        if (std::exchange(penSteps, steps) != steps) {
            TTF_SetFontSizeDPI(pen.get(), steps, Resolution * Oversampling, Resolution);
        }
        int inkLeft = 0;
        int inkTop = 0;
        TTF_GlyphMetrics32(pen.get(), character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Shaded(pen.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        if (!surface) {
            return {};
        }

        // The surface is a whole line high, and each of its bytes is a coverage. Only the rows with ink are kept.
        const auto rowAt = [&](int row) {
            return std::span(static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{row} * surface->pitch,
                             surface->w);
        };
        const auto isBlank = [&](int row) { return std::ranges::count(rowAt(row), 0) == surface->w; };
        int first = 0;
        int end = surface->h;
        while (first < end && isBlank(first)) {
            ++first;
        }
        while (first < end && isBlank(end - 1)) {
            --end;
        }

        const int baseline = std::max(TTF_FontAscent(pen.get()), inkTop);
        Glyph glyph{.left = std::min(inkLeft, 0), .top = first - baseline, .width = surface->w, .height = end - first};
        for (int row = first; row < end; ++row) {
            glyph.coverage.insert(glyph.coverage.end(), rowAt(row).begin(), rowAt(row).end());
        }
        return glyph;
    }

    Library library;
    SystemFonts::FontFile file;
    Handle ruler;
    Handle pen;
    int penSteps = 0;
    std::unordered_map<std::u32string, float> widths;
    std::map<std::pair<int, char32_t>, Glyph> glyphs;
    std::size_t glyphBytes = 0;
};

namespace {

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    /// In oversampled pixels.
    int left = 0;
};

Font::Lettering Compose(std::span<const PlacedGlyph> placed) {
    // A clear border keeps the edges soft when the lettering is scaled or turned.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    for (const auto& [glyph, start] : placed) {
        left = std::min(left, FloorToPixel(start) - 1);
        right = std::max(right, FloorToPixel(start + glyph->width) + 2);
        top = std::min(top, glyph->top - 1);
        bottom = std::max(bottom, glyph->top + glyph->height + 1);
    }
    const int width = right - left;
    const int height = bottom - top;

    std::vector<int> sums(static_cast<std::size_t>(width) * height);
    for (const auto& [glyph, start] : placed) {
        const std::uint8_t* coverage = glyph->coverage.data();
        const int firstColumn = start - left * Oversampling;
        for (int row = glyph->top - top; row < glyph->top - top + glyph->height; ++row) {
            int* line = &sums[static_cast<std::size_t>(row) * width];
            for (int column = firstColumn; column < firstColumn + glyph->width; ++column) {
                line[column / Oversampling] += *coverage++;
            }
        }
    }

    std::vector<std::uint8_t> pixels(sums.size() * 4, 255);
    for (std::size_t index = 0; index < sums.size(); ++index) {
        pixels[index * 4 + 3] = static_cast<std::uint8_t>(std::min(sums[index] / Oversampling, 255));
    }
    return {std::make_shared<Texture>(width, height, std::move(pixels)),
            {static_cast<float>(-left), static_cast<float>(-top)}};
}

} // namespace

namespace {

/// By weight. What a run takes from the system's fonts goes with it; the game's own are kept, since they never change.
std::array<std::optional<Font>, 3> fonts;

} // namespace

const Lifetime::Enrolment Font::fresh([] {
    for (std::optional<Font>& font : fonts) {
        if (font) {
            font->ForgetSystemFonts();
        }
    }
});

Font& Font::Of(FontWeight weight) {
    std::optional<Font>& font = fonts.at(static_cast<std::size_t>(weight));
    if (!font) {
        const bool isBold = weight == FontWeight::Bold;
        font.emplace(weight == FontWeight::Regular ? "Quicksand-Regular.ttf"
                     : isBold                      ? "Quicksand-Bold.ttf"
                                                   : "Quicksand-Medium.ttf",
                     isBold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf", weight);
    }
    return *font;
}

void Font::ForgetSystemFonts() {
    systemFaceOf.clear();
    systemFaces.clear();
    systemLookups = 0;
}

bool Font::IsOwn(char32_t character) {
    return std::ranges::all_of(std::array{FontWeight::Regular, FontWeight::Medium, FontWeight::Bold},
                               [character](FontWeight weight) {
                                   const Font& font = Of(weight);
                                   return font.main->Has(character) || font.fallback->Has(character);
                               });
}

Font::Font(std::string_view file, std::string_view fallbackFile, FontWeight weight)
    : weight(weight),
      main(std::make_unique<Face>(SystemFonts::FontFile{Folders::Resources() / "fonts" / file})),
      fallback(std::make_unique<Face>(SystemFonts::FontFile{Folders::Resources() / "fonts" / fallbackFile})) {}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    return FaceFor(character).Width({character});
}

float Font::Kerning(char32_t left, char32_t right) {
    Face& face = FaceFor(left);
    // Letters are drawn one by one, so the pairs that a font joins into a narrower ligature keep their own widths.
    if (&face != &FaceFor(right) || (left == U'f' && (right == U'i' || right == U'l' || right == U'f'))) {
        return 0;
    }
    return face.Width({left, right}) - face.Width({left}) - face.Width({right});
}

Font::Lettering Font::Render(std::span<const Letter> letters, float pixelSize) {
    main->Trim();
    fallback->Trim();
    for (const auto& face : systemFaces) {
        face->Trim();
    }
    const int steps = std::max(static_cast<int>(std::lround(pixelSize * StepsPerPixel)), StepsPerPixel);

    std::vector<PlacedGlyph> placed;
    for (const auto& [character, x] : letters) {
        if (std::abs(x) + 2 * pixelSize > MaxLetteringWidth) {
            break;
        }
        if (const Glyph& glyph = FaceFor(character).GlyphOf(character, steps); glyph.height > 0) {
            placed.push_back({&glyph, static_cast<int>(std::lround(x * Oversampling)) + glyph.left});
        }
    }
    return placed.empty() ? Lettering{} : Compose(placed);
}

Font::Face& Font::FaceFor(char32_t character) {
    if (main->Has(character)) {
        return *main;
    }
    if (fallback->Has(character)) {
        return *fallback;
    }
    Face* const found = SystemFaceFor(character);
    return found != nullptr ? *found : *fallback;
}

Font::Face* Font::SystemFaceFor(char32_t character) {
    const auto [entry, isNew] = systemFaceOf.try_emplace(character, nullptr);
    if (!isNew) {
        return entry->second;
    }
    // A font that has one letter of a script mostly has the others too, and looking it up costs far more.
    const auto has = [character](const auto& face) { return face->Has(character); };
    if (const auto face = std::ranges::find_if(systemFaces, has); face != systemFaces.end()) {
        return entry->second = face->get();
    }
    if (systemLookups == MaxSystemLookups) {
        return nullptr;
    }
    ++systemLookups;
    const auto file = SystemFonts::With(character, weight);
    if (!file) {
        return nullptr;
    }
    const auto isFile = [&](const auto& face) { return face->File() == *file; };
    if (std::ranges::any_of(systemFaces, isFile)) {
        // fontconfig and the font's own tables disagree, and the tables are what draw.
        return nullptr;
    }
    try {
        systemFaces.push_back(std::make_unique<Face>(*file));
    } catch (const std::runtime_error& error) {
        Log::Info("{}", error.what());
        return nullptr;
    }
    return entry->second = systemFaces.back()->Has(character) ? systemFaces.back().get() : nullptr;
}

} // namespace Engine
