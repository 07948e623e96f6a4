#pragma once

#include <span>
#include <vector>

#include "engine/ui/text/Label.h"
#include "engine/ui/text/Markup.h"

namespace Engine {

/// Measures a text once, and then breaks it into lines for a box of any size.
class Typesetter {
public:
    /// A part of one span on one line.
    struct Run {
        [[nodiscard]] Rect Box() const;

        const Markup::Span* span = nullptr;
        FontWeight weight = FontWeight::Regular;
        float size = 0;
        /// The start of the baseline, from the bottom-left corner of the box.
        Vec2 origin;
        /// How many characters of the text come before it.
        std::size_t first = 0;
        /// With `x` in units from the origin. A sprite counts as one letter.
        std::vector<Font::Letter> letters;
        float width = 0;
    };

    /// A sprite's side, as a fraction of the font size.
    static constexpr float SpriteSize = 1.1F;

    /// The spans must outlive the typesetter and its runs.
    Typesetter(std::span<const Markup::Span> spans, const TextStyle& style);

    /// At full size, and broken only at its own line ends.
    [[nodiscard]] float NaturalWidth() const;
    [[nodiscard]] float HeightFor(float width) const;
    [[nodiscard]] bool Overflows(Vec2 box) const;
    [[nodiscard]] std::vector<Run> Set(Vec2 box) const;

private:
    /// One character or sprite. Its measures are fractions of the font size.
    struct Cell {
        const Markup::Span* span = nullptr;
        char32_t character = 0;
        float advance = 0;
        /// Added before it, unless it starts a line.
        float kerning = 0;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        /// Of its largest span.
        float scale = 1;
    };

    struct Block {
        [[nodiscard]] Vec2 Size() const;
        [[nodiscard]] bool Fits(Vec2 box) const;

        float size = 0;
        std::vector<Line> lines;
        bool splitsWord = false;
    };

    [[nodiscard]] FontWeight WeightOf(const Markup::Span& span) const;
    /// Keeps the lines that fit the box and ends the last with an ellipsis, as narrow as it must be; gives the
    /// ellipsis's advance.
    float Cut(Block& block, Vec2 box) const;
    /// The same at the start: keeps the last lines that fit and begins the first of them with an ellipsis.
    float CutStart(Block& block, Vec2 box) const;
    [[nodiscard]] Line LineOf(std::size_t first, std::size_t end) const;
    [[nodiscard]] Block Break(float width, float size) const;
    /// The largest block that fits, or else the smallest.
    [[nodiscard]] Block Fit(Vec2 box) const;

    TextStyle style;
    std::vector<Cell> cells;
};

} // namespace Engine
