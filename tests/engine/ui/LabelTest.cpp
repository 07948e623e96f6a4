/*
 * Checks text from its markup to its pixels: which tags are understood, how wide and high the text
 * measures, where lines break, and how it shrinks or is cut to fit its box. Show puts a label into
 * the scene, WidthOf measures a text without one, and some tests call Markup::Parse and Typesetter
 * directly to look at spans and runs. Boxes are built from measured widths and line heights
 * instead of fixed numbers, so the expectations follow the fonts.
 */
#include "engine/ui/text/Label.h"

#include "engine/system/drawing/SystemFonts.h"
#include "engine/ui/loop/ScreenCapture.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/Typesetter.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

using LabelTest = Testing::EngineTest;

constexpr float Size = 40;
constexpr float Line = Size * Font::LineHeight;

Label& Show(std::string text, Vec2 box, TextStyle style = {.size = Size}) {
    auto& label = Scene::Current().Root().AddChild("label").Add<Label>(std::move(text), style);
    label.Transform().Pin(Anchor::BottomLeft, box);
    return label;
}

// The preferred width is that of the longest line before any wrapping, so it can serve as the
// exact box for a text.
float WidthOf(std::string text) {
    return Label(std::move(text), {.size = Size}).Measure(Axis::Horizontal).preferred;
}

TEST_F(LabelTest, TagsVanishAndEverythingElseShowsAsItStands) {
    // Well-formed known tags vanish, even when they are never closed or never opened, and their
    // case does not matter. Unknown tags and bad values stay as text. A noparse that is not closed
    // reaches to the end, and a broken byte shows as the replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><U>b</U><color=#F00>c</color><size=80%>d</size><link=\"x\">e</link>", "abcde"},
        {"a<sprite name=\"coin\">b", "ab"},
        {"<b>never closed", "never closed"},
        {"never opened</color>", "never opened"},
        {"1 < 2 > 0 <<b>x <", "1 < 2 > 0 <x <"},
        {"<color=nonsense><size=big><size=-5%><><blink><b", "<color=nonsense><size=big><size=-5%><><blink><b"},
        {"<noparse><b></noparse><b>a<noparse></b>", "<b>a</b>"},
        {"a\xFF!", "a\uFFFD!"},
    };
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(Label(markup).PlainText(), shown) << markup;
        // The tail holds the very tag that ends a noparse stretch, so escaping has to cope with
        // text that tries to break out of it.
        EXPECT_EQ(Label(Label::Escape(shown + "</noparse><b>")).PlainText(), shown + "</noparse><b>");
    }
}

TEST_F(LabelTest, TagsNestAndOverlap) {
    // Closing the inner colour brings back the outer one, and closing the outer one leaves the
    // bold that was opened inside it, although the two tags overlap.
    const auto spans = Markup::Parse("<color=#F00>a<b><color=#00F>b</color>c</color>d</b>");
    ASSERT_EQ(spans.size(), 4U);
    EXPECT_EQ(spans[0].format, (Markup::Format{.color = Color::Hex(0xFF0000)}));
    EXPECT_EQ(spans[1].format, (Markup::Format{.bold = true, .color = Color::Hex(0x0000FF)}));
    EXPECT_EQ(spans[2].format, (Markup::Format{.bold = true, .color = Color::Hex(0xFF0000)}));
    EXPECT_EQ(spans[3].format, (Markup::Format{.bold = true}));
}

TEST_F(LabelTest, WidthsCountKerningSizesSpritesAndTheLongestLine) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
    EXPECT_NEAR(WidthOf("<size=50%>word"), WidthOf("word") / 2, 0.01);
    EXPECT_GT(WidthOf("<sprite name=\"coin\">"), Size);
    // A space at the end counts toward the width.
    EXPECT_GT(WidthOf("word "), WidthOf("word"));
    // The carriage return before a line break adds no width.
    EXPECT_EQ(WidthOf("a\nlongest\r\nb"), WidthOf("longest"));
    EXPECT_EQ(WidthOf(""), 0);
}

TEST_F(LabelTest, LinesBreakBetweenWordsAndOnlyAsALastResortInsideOne) {
    const float twoWords = WidthOf("word word");
    const float wordAndAHalf = WidthOf("word/wo");
    // Lines may break at a space, after a hyphen and after marks such as a slash, but not at a
    // no-break space. In the box of "word/wo", filling lines letter by letter would take about two
    // for "word/word/word"; three show that whole words are kept. With no width at all, a line
    // still takes one letter.
    const std::tuple<std::string, float, int> cases[] = {
        {"word word", twoWords, 1},
        {"word word", twoWords - 1, 2},
        {"word word word word word", twoWords, 3},
        {"word\u00A0word word", twoWords, 2},
        {"word-word", twoWords - 5, 2},
        {"a\n\nb", twoWords, 3},
        {"wordwordword", twoWords, 2},
        {"word/word/word", wordAndAHalf, 3},
        {"word.word?word&word", wordAndAHalf, 4},
        {"abc", 0, 3},
    };
    for (const auto& [text, width, lines] : cases) {
        // A smallest scale of 1 forbids shrinking, so that the height gives the number of lines.
        const Label& label = Show(text, {width, 0}, {.size = Size, .minScale = 1});
        EXPECT_FLOAT_EQ(label.Measure(Axis::Vertical).preferred, Line * static_cast<float>(lines)) << text;
    }
}

TEST_F(LabelTest, ATextShrinksToFitAndOverflowsOnlyBelowItsSmallestSize) {
    const float width = WidthOf("unbreakable");
    Label& label = Show("unbreakable", {width * 0.8F, Line});
    // The box has 0.8 of the needed width and the word cannot wrap, so the font shrinks to 0.8 and
    // the line height with it.
    EXPECT_NEAR(label.Measure(Axis::Vertical).preferred, Line * 0.8F, 0.5);
    EXPECT_FALSE(label.Overflows());

    label.SetText("far too many words for so small a box, however they shrink");
    EXPECT_TRUE(label.Overflows());
    // The smallest size is a share of the font size, so a smaller font lets the same text shrink
    // further.
    label.SetFontSize(Size / 4);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(LabelTest, WhatDoesNotFitEvenAtItsSmallestIsCutWithAnEllipsisWithinItsBox) {
    const std::string words = "far too many words for so small a box, however they shrink";
    const float width = WidthOf("far too many");
    // The flag at the end of a case says whether an ellipsis is expected. The cases cover wrapped
    // and unwrapped text, mixed sizes, a single word too wide for its box, a text with ample room
    // and an empty one.
    const std::tuple<std::string, Vec2, TextStyle, bool> cases[] = {
        {words, {width, Line}, {.size = Size}, true},
        {words, {width, 2 * Line}, {.size = Size, .minScale = 1}, true},
        {words + words, {width, Line}, {.size = Size, .wrap = false}, true},
        {"<b>bold</b> and <size=50%>small</size> " + words, {width, Line}, {.size = Size}, true},
        {"unbreakable", {width / 4, Line}, {.size = Size}, true},
        {words, {width, 20 * Line}, {.size = Size}, false},
        {"", {0, 0}, {.size = Size}, false},
    };
    for (const auto& [text, box, style, cut] : cases) {
        const auto spans = Markup::Parse(text);
        const auto runs = Typesetter(spans, style).Set(box);
        ASSERT_EQ(runs.empty(), text.empty()) << text;
        for (const Typesetter::Run& run : runs) {
            EXPECT_GE(run.origin.x, -0.01F) << text;
            EXPECT_LE(run.origin.x + run.width, box.x + 0.1F) << text;
            // A run's origin may lie below the box by up to half the difference between line
            // height and cap height.
            EXPECT_GE(run.origin.y, -run.size * (Font::LineHeight - Font::CapHeight) / 2 - 0.1F) << text;
        }
        // An empty text has no runs, so this must be ruled out before the last letter is read.
        EXPECT_EQ(!runs.empty() && runs.back().letters.back().character == U'\u2026', cut) << text;
    }
}

TEST_F(LabelTest, WhatDoesNotFitIsCutAtItsStartInsteadWhenItKeepsItsEndInView) {
    const std::string words = "far too many words for so small a box, however they shrink";
    const float width = WidthOf("far too many");
    const std::tuple<std::string, Vec2, TextStyle, bool> cases[] = {
        {std::string(80, 'w') + "end|", {width, Line}, {.size = Size, .wrap = false, .keepsEndInView = true}, true},
        {words, {width, Line}, {.size = Size, .keepsEndInView = true}, true},
        {words + " <b>in bold</b>", {width, 2 * Line}, {.size = Size, .minScale = 1, .keepsEndInView = true}, true},
        {"end|", {width, Line}, {.size = Size, .wrap = false, .keepsEndInView = true}, false},
    };
    for (const auto& [text, box, style, cut] : cases) {
        const auto spans = Markup::Parse(text);
        const auto runs = Typesetter(spans, style).Set(box);
        ASSERT_FALSE(runs.empty()) << text;
        for (const Typesetter::Run& run : runs) {
            EXPECT_GE(run.origin.x, -0.01F) << text;
            EXPECT_LE(run.origin.x + run.width, box.x + 0.1F) << text;
            EXPECT_GE(run.origin.y, -run.size * (Font::LineHeight - Font::CapHeight) / 2 - 0.1F) << text;
        }
        EXPECT_EQ(runs.front().letters.front().character == U'\u2026', cut) << text;
        // Whatever is cut, the last letter stays. Comparing a single char is enough because these
        // texts end in ASCII.
        EXPECT_EQ(runs.back().letters.back().character, static_cast<char32_t>(Label(text).PlainText().back())) << text;
    }
}

TEST_F(LabelTest, ALinkIsFoundOnEachOfItsLinesWhereverTheLabelIs) {
    // The box is as wide as "terms now", so the text breaks after "see the" and the link covers
    // the end of the first line and the start of the second.
    Label& label = Show("see <link=\"terms\">the terms</link> now", {WidthOf("terms now"), Line * 2},
                        {.size = Size, .alignment = Anchor::TopLeft});
    const Vec2 corner(300, 500);
    label.Transform().Pin(Anchor::BottomLeft, label.Transform().Size(), corner);
    // The upper line has its middle at 1.5 line heights and the lower one at 0.5. Points are given
    // in the scene, so the label's corner is added.
    EXPECT_EQ(label.LinkAt(corner + Vec2(5, Line * 1.5F)), std::nullopt);
    EXPECT_EQ(label.LinkAt(corner + Vec2(WidthOf("see t"), Line * 1.5F)), "terms");
    EXPECT_EQ(label.LinkAt(corner + Vec2(5, Line * 0.5F)), "terms");
    EXPECT_EQ(label.LinkAt(corner + Vec2(WidthOf("terms no"), Line * 0.5F)), std::nullopt);
}

TEST_F(LabelTest, HostileTextIsDrawnWithoutHarm) {
    using namespace std::string_literals;
    // The s suffix keeps what follows the zero byte, which a plain character pointer would cut
    // off.
    for (const std::string& text : {"\xC3(\xED\xA0\x80\xF4\x90\0\t\u0301\U0001F600"s, std::string(20'000, '<'),
                                    "<size=1e30%>W<size=1e-30%>W"s, "<sprite name=\"../fonts/x\">"s}) {
        Show(text, {500, 500});
        Show(text, {-5, 0}, {.size = 0});
        Show(text, {500, 500}, {.size = 3000, .wrap = false});
    }
    // The capture draws the labels made above, so it is here that their odd sizes and boxes are
    // put to use.
    EXPECT_NE(CaptureScreen(), nullptr);
    // Three labels name the unknown icon, but it is reported once.
    EXPECT_EQ(log.Take("There is no icon"), 1);
}

TEST_F(LabelTest, ALetterThatTheGamesFontsLackComesFromAFontOfTheSystem) {
    EXPECT_TRUE(Font::IsOwn(U'é'));
    EXPECT_FALSE(Font::IsOwn(U'東'));
    if (!SystemFonts::With(U'東', FontWeight::Bold)) {
        GTEST_SKIP() << "No installed font draws 東; install one with CJK glyphs, such as fonts-wqy-zenhei";
    }
    // Without one, every such letter would be the same empty box.
    const auto pixelsOf = [](std::u32string_view letters, FontWeight weight) {
        std::vector<Font::Letter> placed;
        for (const char32_t letter : letters) {
            // The offset is computed before the letter is added, so the first stands at 0 and the
            // second at 40.
            placed.push_back({letter, static_cast<float>(placed.size()) * Size});
        }
        const auto lettering = Font::Of(weight).Render(placed, Size);
        // The pixels are copied, since the lettering ends with this function.
        return std::vector(lettering.texture->Pixels().begin(), lettering.texture->Pixels().end());
    };
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        EXPECT_NE(pixelsOf(U"東", weight), pixelsOf(U"京", weight));
        // The same two letters in another order must give another picture, so each has to be drawn
        // in its own place.
        EXPECT_NE(pixelsOf(U"タワ", weight), pixelsOf(U"ワタ", weight));
    }
}

} // namespace
} // namespace Engine
