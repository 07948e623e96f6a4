/*
 * Lays out parsed spans in a box. The constructor measures the characters and sprites into cells,
 * in fractions of the font size, so that `Break` can try one font size after another without
 * measuring again. `Fit` searches for the largest size whose lines fit, and the height, the
 * overflow test and `Set` all start from its block, so they agree with one another. `Set` then
 * cuts what still spills and turns the lines into positioned runs, with y growing upwards from the
 * bottom of the box.
 */
#include "engine/ui/text/Typesetter.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// A box that was sized from a measure must hold the text, whatever the rounding.
constexpr float Tolerance = 0.05F;
// Wider than `SpriteSize`, which leaves 0.1 of the font size free beside a sprite.
constexpr float SpriteAdvance = 1.2F;
constexpr char32_t SpriteCharacter = U'\uFFFC';
constexpr char32_t ZeroWidthSpace = U'\u200B';
// Each step halves the range of sizes: between 24 and 48, seven steps narrow it to 24 / 128, or
// about 0.19.
constexpr int FittingSteps = 7;
constexpr char32_t Ellipsis = U'\u2026';

/// Control characters, joiners and variation selectors.
bool IsInvisible(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0) ||
           (character >= ZeroWidthSpace && character <= 0x200F) || (character >= 0xFE00 && character <= 0xFE0F) ||
           character == 0xFEFF;
}

// Digits do not count, so that a number such as 3.14 is not broken after its dot.
bool IsAsciiLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

/// An address breaks after a slash, though not between the two of "https://", and after a dot, a question mark or an
/// ampersand that is followed by a letter.
bool AllowsBreakBetween(char32_t character, char32_t next) {
    // The range starts with kana and runs through the common ideographs, which are written without
    // spaces, so a line may break after any of them.
    const bool isIdeograph = character >= 0x3040 && character <= 0x9FFF;
    const bool isInAddress = (character == U'/' && next != U'/') ||
                             ((character == U'.' || character == U'?' || character == U'&') && IsAsciiLetter(next));
    return character == U' ' || character == U'-' || character == ZeroWidthSpace || isIdeograph || isInAddress;
}

} // namespace

// The baseline lies at `origin`, so the box is moved down until its middle meets the middle of the
// capitals, the same rule by which `Set` places a baseline in its line.
Rect Typesetter::Run::Box() const {
    const float height = size * Font::LineHeight;
    return {origin + Vec2(0, (size * Font::CapHeight - height) / 2), {width, height}};
}

Vec2 Typesetter::Block::Size() const {
    Vec2 total;
    for (const Line& line : lines) {
        total = {std::max(total.x, line.width), total.y + line.scale * Font::LineHeight};
    }
    return total * size;
}

// A block that had to split a word does not fit, even if its lines do; this makes `Fit` try a
// smaller size before it accepts a split. One line at scale 1 needs exactly `size` of height.
bool Typesetter::Block::Fits(Vec2 box) const {
    // The leading above the first line and below the last may stick out.
    const Vec2 needed = Size() - Vec2(0, size * (Font::LineHeight - 1));
    return !splitsWord && needed.x <= box.x + Tolerance && needed.y <= box.y + Tolerance;
}

Typesetter::Typesetter(std::span<const Markup::Span> spans, const TextStyle& style) : style(style) {
    for (const Markup::Span& span : spans) {
        const float scale = span.format.scale;
        if (!span.sprite.empty()) {
            cells.push_back({&span, SpriteCharacter, SpriteAdvance * scale});
        }
        Font& font = Font::Of(WeightOf(span));
        // Starts afresh for each span, so there is no kerning across a change of format. Zero
        // counts as invisible, which spares the first character a lookup.
        char32_t previous = 0;
        for (const char32_t character : span.text) {
            Cell& cell = cells.emplace_back(Cell{&span, character == U'\t' ? U' ' : character});
            if (!IsInvisible(cell.character)) {
                cell.advance = font.Advance(cell.character) * scale;
                cell.kerning = IsInvisible(previous) ? 0 : font.Kerning(previous, cell.character) * scale;
            }
            previous = cell.character;
        }
    }
}

float Typesetter::NaturalWidth() const {
    return Break(Unlimited, style.size).Size().x;
}

// The width can shrink the text as well: if a word is wider than `width`, this is the height at
// the smaller size that `Fit` settles on.
float Typesetter::HeightFor(float width) const {
    return Fit({width, Unlimited}).Size().y;
}

bool Typesetter::Overflows(Vec2 box) const {
    const Block block = Fit(box);
    // The block is rebuilt without `splitsWord`, so a word split over two lines is no overflow as
    // long as the lines themselves fit.
    return !cells.empty() && !Block{block.size, block.lines}.Fits(box);
}

std::vector<Typesetter::Run> Typesetter::Set(Vec2 box) const {
    Block block = Fit(box);
    // What does not fit even at the smallest size is cut, so that it never spills out of its box.
    const bool spills = !cells.empty() && !Block{block.size, block.lines}.Fits(box);
    const bool cutsStart = spills && style.keepsEndInView;
    const float ellipsis = cutsStart ? CutStart(block, box) : spills ? Cut(block, box) : 0;
    const float height = block.Size().y;
    // The top edge of the block: with a box 100 high, a block of 40 and an alignment of 0.5 it is
    // 30 + 40 = 70, so the block covers 30 to 70.
    float top = (box.y - height) * style.alignment.y + height;

    std::vector<Run> runs;
    for (const Line& line : block.lines) {
        // Capitals sit in the middle of their line, which is what the eye takes for centred.
        const float lineSize = line.scale * block.size;
        Vec2 pen((box.x - line.width * block.size) * style.alignment.x,
                 top - lineSize * (Font::LineHeight + Font::CapHeight) / 2);
        top -= lineSize * Font::LineHeight;
        if (cutsStart && &line == &block.lines.front()) {
            // The index is clamped because a line can be empty and start past the last cell, as
            // after a closing line break.
            const Markup::Span* span = cells[std::min(line.first, cells.size() - 1)].span;
            runs.push_back({span, WeightOf(*span), block.size * span->format.scale, pen, line.first});
            Run& run = runs.back();
            run.letters.push_back({Ellipsis, 0});
            run.width = ellipsis * block.size;
            pen.x += run.width;
        }

        for (std::size_t index = line.first; index < line.end; ++index) {
            const Cell& cell = cells[index];
            pen.x += index == line.first ? 0 : cell.kerning * block.size;
            if (index == line.first || cell.span != runs.back().span) {
                runs.push_back({cell.span, WeightOf(*cell.span), block.size * cell.span->format.scale, pen, index});
            }
            Run& run = runs.back();
            // An invisible character becomes a space without advance, so that a run keeps one
            // letter for each cell.
            run.letters.push_back({IsInvisible(cell.character) ? U' ' : cell.character, pen.x - run.origin.x});
            pen.x += cell.advance * block.size;
            run.width = pen.x - run.origin.x;
        }
        if (ellipsis > 0 && !cutsStart && &line == &block.lines.back()) {
            const Markup::Span* span = cells[std::min(line.first, cells.size() - 1)].span;
            // The ellipsis joins the last run only if that run has the span `Cut` measured it with
            // and belongs to this line. If the cut left the line empty, the last run is from the
            // line above.
            if (runs.empty() || runs.back().span != span || runs.back().first < line.first) {
                runs.push_back({span, WeightOf(*span), block.size * span->format.scale, pen, line.end});
            }
            Run& run = runs.back();
            run.letters.push_back({Ellipsis, pen.x - run.origin.x});
            run.width += ellipsis * block.size;
        }
    }
    return runs;
}

float Typesetter::Cut(Block& block, Vec2 box) const {
    // As `Block::Fits` counts the height.
    float height = -block.size * (Font::LineHeight - 1);
    std::size_t kept = 0;
    while (kept < block.lines.size()) {
        height += block.lines[kept].scale * Font::LineHeight * block.size;
        // The first line stays even if it is too high, so there is a line left to carry the
        // ellipsis.
        if (kept > 0 && height > box.y + Tolerance) {
            break;
        }
        ++kept;
    }
    block.lines.resize(kept);

    Line& last = block.lines.back();
    const Markup::Span& span = *cells[std::min(last.first, cells.size() - 1)].span;
    const float ellipsis = Font::Of(WeightOf(span)).Advance(Ellipsis) * span.format.scale;
    const float room = (box.x + Tolerance) / block.size - ellipsis;
    std::size_t end = last.end;
    // Drops cells from the end until the ellipsis has room, and then any space in front of it.
    // This may leave the line empty, with the ellipsis alone.
    while (end > last.first && (LineOf(last.first, end).width > room || cells[end - 1].character == U' ')) {
        --end;
    }
    last = LineOf(last.first, end);
    // Counted in the width so that `Set` aligns the line together with its ellipsis.
    last.width += ellipsis;
    return ellipsis;
}

float Typesetter::CutStart(Block& block, Vec2 box) const {
    // As `Block::Fits` counts the height, from the last line up.
    float height = -block.size * (Font::LineHeight - 1);
    std::size_t kept = 0;
    while (kept < block.lines.size()) {
        // Counts from the last line upwards, since the end of the text is what has to stay.
        height += block.lines[block.lines.size() - 1 - kept].scale * Font::LineHeight * block.size;
        if (kept > 0 && height > box.y + Tolerance) {
            break;
        }
        ++kept;
    }
    block.lines.erase(block.lines.begin(), block.lines.end() - static_cast<std::ptrdiff_t>(kept));

    Line& first = block.lines.front();
    const Markup::Span& span = *cells[std::min(first.first, cells.size() - 1)].span;
    const float ellipsis = Font::Of(WeightOf(span)).Advance(Ellipsis) * span.format.scale;
    const float room = (box.x + Tolerance) / block.size - ellipsis;
    // Letter by letter from the start, each with the kerning that the next one then loses.
    std::size_t start = first.first;
    float width = first.width;
    while (start < first.end && (width > room || cells[start].character == U' ')) {
        // With advances of 0.5 and 0.6 and a kerning of -0.05 between them the width is 1.05;
        // dropping the first takes off 0.45 and leaves 0.6.
        width -= cells[start].advance + (start + 1 < first.end ? cells[start + 1].kerning : 0);
        ++start;
    }
    // Measured anew, because the line's scale may fall when its largest span was cut away.
    first = LineOf(start, first.end);
    first.width += ellipsis;
    return ellipsis;
}

FontWeight Typesetter::WeightOf(const Markup::Span& span) const {
    return span.format.bold ? FontWeight::Bold : style.weight;
}

Typesetter::Line Typesetter::LineOf(std::size_t first, std::size_t end) const {
    // An empty line keeps the height of normal text, while a line with cells starts from 0, so
    // that one set wholly at 50% is half as high.
    Line line{.first = first, .end = end, .scale = first == end ? 1.F : 0.F};
    for (std::size_t index = first; index < end; ++index) {
        line.width += cells[index].advance + (index == first ? 0 : cells[index].kerning);
        line.scale = std::max(line.scale, cells[index].span->format.scale);
    }
    return line;
}

// Breaks greedily. With room for 5 cells of advance 1, "ab cdef" overflows at the e: the line ends
// before the c, loses its space, and the next starts with "cdef". Without wrapping, only line
// breaks in the text end a line.
Typesetter::Block Typesetter::Break(float width, float size) const {
    const float room = style.wrap ? (width + Tolerance) / size : Unlimited;
    Block block{.size = size};
    std::size_t first = 0;
    std::size_t wordStart = 0;
    float used = 0;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Cell& cell = cells[index];
        if (cell.character == U'\n') {
            block.lines.push_back(LineOf(first, index));
            first = index + 1;
            used = 0;
            continue;
        }
        used += cell.advance + (index == first ? 0 : cell.kerning);
        // A space may hang over the edge without starting a new line. Requiring `index > first`
        // puts at least one cell on a line, however narrow the box.
        if (used > room && index > first && cell.character != U' ') {
            // No break was allowed since the line began, so the word itself is split before this
            // cell.
            block.splitsWord = block.splitsWord || wordStart <= first;
            const std::size_t next = wordStart > first ? wordStart : index;
            std::size_t end = next;
            while (end > first && cells[end - 1].character == U' ') {
                --end;
            }
            block.lines.push_back(LineOf(first, end));
            first = next;
            // The cells from the new start up to this one have already been passed, so their width
            // is carried over.
            used = LineOf(first, index + 1).width;
        }
        if (AllowsBreakBetween(cell.character, index + 1 < cells.size() ? cells[index + 1].character : U' ')) {
            wordStart = index + 1;
        }
    }
    if (!cells.empty()) {
        // Also runs when the text ends with a line break, which gives an empty last line; only a
        // text without cells has no lines.
        block.lines.push_back(LineOf(first, cells.size()));
    }
    return block;
}

Typesetter::Block Typesetter::Fit(Vec2 box) const {
    Block best = Break(box.x, style.size);
    // A block at full size needs no search, and a `minScale` of 1 or more forbids shrinking.
    if (best.Fits(box) || style.minScale >= 1) {
        return best;
    }
    float tooLarge = style.size;
    // The lower bound keeps the size above zero, as `Break` divides by it.
    best = Break(box.x, style.size * std::max(style.minScale, 0.01F));
    // Bisects between `best`, which fits, and `tooLarge`, which does not: from 24 and 48 it tries
    // 36, then 42 or 30. If even the smallest size does not fit, the loop is skipped and that
    // block is returned.
    for (int step = 0; step < FittingSteps && best.Fits(box); ++step) {
        if (Block block = Break(box.x, (best.size + tooLarge) / 2); block.Fits(box)) {
            best = std::move(block);
        } else {
            tooLarge = block.size;
        }
    }
    return best;
}

} // namespace Engine
