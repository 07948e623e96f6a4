/*
 * Tests how the pool of letters for an answer is made: how many extra letters it gets, what the
 * seed decides, and which weight table the extra letters are drawn from.
 */
#include "game/screens/answer/LetterPool.h"

#include "game/core/tuning/GameConfig.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RemoteValues.h"

namespace Zelto {
namespace {

using LetterPoolTest = Testing::EngineTest;

// Makes two deals comparable by their letters alone, whatever order they were shuffled into.
std::string Sorted(std::u16string letters) {
    std::ranges::sort(letters);
    return Engine::Text::ToUtf8(letters);
}

TEST_F(LetterPoolTest, PadsAnAnswerToASizeWithinTheLimits) {
    struct Case {
        std::u16string_view answer;
        int extra;
        int extraWhenEven;
    };
    GameConfig config;
    // Spaces do not count. "ICE CREAM" has 8 letters, so 5 more make 13, and an even pool takes a
    // sixth to reach 14. "CAT" reaches 10 and "SOUTH AFRICA" 16, which are even already, so
    // nothing changes for them.
    for (const auto& [answer, extra, extraWhenEven] : std::vector<Case>{{u"CAT", 7, 7},
                                                                        {u"GIRAFFE", 4, 5},
                                                                        {u"ICE CREAM", 5, 6},
                                                                        {u"SOUTH AFRICA", 5, 5},
                                                                        {u"TRINIDAD AND TOBAGO", 0, 1}}) {
        SCOPED_TRACE(Engine::Text::ToUtf8(answer));
        config.HasToBeEven = false;
        EXPECT_EQ(LetterPool::CountExtraLetters(answer, config), extra);
        config.HasToBeEven = true;
        EXPECT_EQ(LetterPool::CountExtraLetters(answer, config), extraWhenEven);
    }
}

TEST_F(LetterPoolTest, TheSeedFixesTheLettersButNotTheirOrder) {
    const auto deal = [](int seed) {
        return LetterPool::GetAllLetters(u"ICE CREAM", 12, LetterWeight::BuiltIn(), seed);
    };

    // The 8 letters of the answer and the 12 extra ones.
    EXPECT_EQ(deal(7).size(), 20U);
    EXPECT_TRUE(std::ranges::includes(Sorted(deal(7)), Sorted(u"ICECREAM")));
    EXPECT_EQ(Sorted(deal(7)), Sorted(deal(7)));
    EXPECT_NE(Sorted(deal(7)), Sorted(deal(8)));
    // Same seed and same letters, but each deal is shuffled anew.
    EXPECT_NE(deal(7), deal(7));
}

TEST_F(LetterPoolTest, DrawsFromARemoteTableUnlessNothingCouldBeDrawnFromIt) {
    const auto decoysFrom = [](const std::string& rows) {
        Testing::RemoteValues::Set("lettersWeight", R"({"values":[)" + rows + "]}");
        return Sorted(LetterPool::GetAllLetters(u"", 8, LetterWeight::Fetch(), 1));
    };
    // With an empty answer all 8 letters are drawn ones. B has no weight and never comes up.
    EXPECT_EQ(decoysFrom(R"({"Char":"Ñ","Weight":3},{"Char":"B","Weight":0})"), "ÑÑÑÑÑÑÑÑ");

    // Drawn with the same seed as in decoysFrom, so equal letters mean that the built-in table was
    // used.
    const std::string builtIn = Sorted(LetterPool::GetAllLetters(u"", 8, LetterWeight::BuiltIn(), 1));
    // An empty table, a total weight of zero, a negative weight, and a sum too large for a 32-bit
    // int.
    for (const char* rows : {"", R"({"Char":"B","Weight":0})", R"({"Char":"B","Weight":-4},{"Char":"C","Weight":1})",
                             R"({"Char":"B","Weight":2147483647},{"Char":"C","Weight":1})"}) {
        EXPECT_EQ(decoysFrom(rows), builtIn) << rows;
    }
}

} // namespace
} // namespace Zelto
