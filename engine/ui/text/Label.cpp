/*
 * Shows marked-up text and answers questions about its size and links. The text is parsed and
 * measured on first need into a cache, which SetText and SetStyle drop when something has changed.
 * The cache sets the text into runs for one box size at a time, and each run keeps the texture of
 * its letters until the density or the number of visible letters changes. Painting, measuring and
 * link lookup all go through that cache.
 */
#include "engine/ui/text/Label.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/ui/graphics/Painter.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/text/Typesetter.h"

namespace Engine {
namespace {

/// Larger letters are drawn at this many pixels and magnified.
constexpr float MaxPixelSize = 400;
/// As fractions of the font size.
constexpr float UnderlineDepth = 0.16F;
constexpr float UnderlineThickness = 0.06F;

/// A run, and the lettering that was last made of it.
class ShownRun {
public:
    explicit ShownRun(Typesetter::Run run) : run(std::move(run)) {}

    [[nodiscard]] const Typesetter::Run& Run() const { return run; }

    void Paint(Painter& painter, Vec2 corner, Color labelColor, std::size_t visibleCharacters) {
        // Ink may reach a little beyond the room of its letters.
        const Vec2 margin(run.size, run.size);
        // visibleCharacters counts over the whole label, so a run shows only once the count passes
        // its first character. The size must be above 0 because PaintLetters divides by it.
        if (visibleCharacters <= run.first || !(run.size > 0) ||
            !painter.IsVisible({corner + run.Box().min - margin / 2, run.Box().size + margin})) {
            return;
        }
        const Vec2 origin = corner + run.origin;
        if (!run.span->sprite.empty()) {
            PaintSprite(painter, origin, labelColor.a);
            return;
        }

        // With 10 visible characters, a run that starts at 6 and has 8 letters shows 4.
        const std::size_t count = std::min(visibleCharacters - run.first, run.letters.size());
        const Markup::Format& format = run.span->format;
        // A color from the markup is still multiplied by the label's alpha, so that it fades along
        // with the rest.
        const Color color = format.color ? format.color->WithAlpha(format.color->a * labelColor.a) : labelColor;
        PaintLetters(painter, origin, color, count);
        if (format.underlined) {
            // Stops where the first hidden letter would begin.
            const float width = count < run.letters.size() ? run.letters[count].x : run.width;
            painter.DrawTexture(
                nullptr, {origin - Vec2(0, run.size * UnderlineDepth), {width, run.size * UnderlineThickness}}, color);
        }
    }

private:
    void PaintSprite(Painter& painter, Vec2 origin, float alpha) const {
        if (const Sprite sprite = Sprite::Icon(run.span->sprite)) {
            const Vec2 size = Vec2(run.size, run.size) * Typesetter::SpriteSize;
            // Centered on half the height of a capital, so that it lines up with the letters
            // beside it.
            const Vec2 center = origin + Vec2(run.width, run.size * Font::CapHeight) / 2;
            painter.DrawTexture(sprite.texture, {center - size / 2, size}, Colors::White.WithAlpha(alpha));
        }
    }

    void PaintLetters(Painter& painter, Vec2 origin, Color color, std::size_t count) {
        // A size of 500 at a density of 2 is held to 400 / 500 = 0.8, so the letters are rendered
        // at 400 pixels and the quad magnifies them.
        const float density = std::min(painter.Density(), MaxPixelSize / run.size);
        if (const std::pair wanted(density, count); madeFor != wanted) {
            std::vector letters(run.letters.begin(), run.letters.begin() + static_cast<std::ptrdiff_t>(count));
            for (Font::Letter& letter : letters) {
                letter.x *= density;
            }
            lettering = Font::Of(run.weight).Render(letters, run.size * density);
            madeFor = wanted;
        }
        if (lettering.texture) {
            const Vec2 pixels = Sprite{lettering.texture}.Size();
            // The lettering's origin counts down from the top of the picture, while the quad needs
            // its lower corner with y pointing up: a height of 50 and an origin.y of 40 put that
            // corner 10 pixels below the baseline.
            const Vec2 toCorner(-lettering.origin.x, lettering.origin.y - pixels.y);
            const Rect rect{painter.Snap(origin) + toCorner / density, pixels / density};
            painter.Fill(Mesh::Quad(rect), {.color = color, .picture = {lettering.texture}, .pictureRect = rect});
        }
    }

    Typesetter::Run run;
    Font::Lettering lettering;
    std::pair<float, std::size_t> madeFor;
};

} // namespace

/// What has been worked out since the text or the style last changed.
class Label::Cache {
public:
    Cache(std::string_view text, const TextStyle& style)
        : spans(Markup::Parse(text)), typesetter(spans, style), naturalWidth(typesetter.NaturalWidth()) {}

    [[nodiscard]] float NaturalWidth() const { return naturalWidth; }
    [[nodiscard]] bool Overflows(Vec2 box) const { return typesetter.Overflows(box); }

    float HeightFor(float width) {
        // The exchange stores the new width and returns the old one. An empty optional differs
        // from a set width, so the first call measures.
        if (std::exchange(measuredWidth, width) != width) {
            measuredHeight = typesetter.HeightFor(width);
        }
        return measuredHeight;
    }

    std::vector<ShownRun>& RunsIn(Vec2 box) {
        // The size of a moving rectangle can jitter in its last bits.
        if (!setBox || (*setBox - box).Length() > 0.01F) {
            // Stays as it is until the text is set again, so that slow drift adds up against it
            // and is noticed.
            setBox = box;
            runs.clear();
            for (Typesetter::Run& run : typesetter.Set(box)) {
                runs.emplace_back(std::move(run));
            }
        }
        return runs;
    }

private:
    // Declared first because the typesetter and the natural width are built from it, and members
    // are initialized in the order of declaration.
    std::vector<Markup::Span> spans;
    Typesetter typesetter;
    float naturalWidth;
    std::optional<float> measuredWidth;
    float measuredHeight = 0;
    std::optional<Vec2> setBox;
    std::vector<ShownRun> runs;
};

Label::Label(std::string text, TextStyle style) : text(std::move(text)), style(style) {}

// Defaulted here, where Cache is a complete type and can be deleted.
Label::~Label() = default;

std::string Label::Escape(std::string_view plain) {
    return Markup::Escape(plain);
}

void Label::SetText(std::string value) {
    if (Changes::SetLayout(text, std::move(value))) {
        cache.reset();
    }
}

std::string Label::PlainText() const {
    std::u32string plain;
    for (const Markup::Span& span : Markup::Parse(text)) {
        plain += span.text;
    }
    return Text::FromCodePoints(plain);
}

void Label::SetStyle(const TextStyle& value) {
    if (Changes::SetLayout(style, value)) {
        cache.reset();
    }
}

void Label::SetFontSize(float size) {
    TextStyle resized = style;
    resized.size = size;
    SetStyle(resized);
}

std::optional<std::string> Label::LinkAt(Vec2 worldPoint) const {
    const Rect rect = Transform().LocalRect();
    const Vec2 point = Transform().ToLocal(worldPoint) - rect.min;
    for (const ShownRun& shown : Cached().RunsIn(rect.size)) {
        if (const Typesetter::Run& run = shown.Run(); run.span->format.link && run.Box().Contains(point)) {
            return run.span->format.link;
        }
    }
    return std::nullopt;
}

bool Label::Overflows() const {
    return Cached().Overflows(Transform().Size());
}

Extent Label::Measure(Axis axis) const {
    // The height is that of the text set at the current width, so the width must be in place
    // before the height is measured.
    return {.preferred = axis == Axis::Horizontal ? Cached().NaturalWidth() : Cached().HeightFor(Transform().Size().x)};
}

void Label::Paint(Painter& painter, const Rect& rect) const {
    for (ShownRun& run : Cached().RunsIn(rect.size)) {
        // A negative limit would turn into a huge unsigned number and show everything, so it
        // counts as 0.
        run.Paint(painter, rect.min, Color(), static_cast<std::size_t>(std::max(maxVisibleCharacters, 0)));
    }
}

// The reference holds only until the text or the style changes.
Label::Cache& Label::Cached() const {
    if (!cache) {
        cache = std::make_unique<Cache>(text, style);
    }
    return *cache;
}

} // namespace Engine
