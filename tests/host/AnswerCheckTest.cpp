/*
 * Checks which typed answers pass for an expected one, given a precision and a list of other known
 * answers. Case, accents and punctuation do not count; beyond that, both the word's length and the
 * precision limit how far the text may differ.
 */
#include "host/AnswerCheck.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

TEST(AnswerCheck, ForgivesSlipsInStepWithLengthAndPrecision) {
    struct Case {
        const char* typed;
        const char* expected;
        int precision;
        bool isAccepted;
    };
    const AnswerCheck check({});
    // Swapped letters, as in "zerba", need a higher precision than the one missing in "girafe".
    // Four letters or fewer get no slip here, even at 1000. "?" and "!" both come down to nothing,
    // and two empty texts must not match.
    for (const auto& [typed, expected, precision, isAccepted] : std::vector<Case>{
             {"crème brûlée", "CREME BRULEE", 0, true},
             {"t-rex!", "T REX", 0, true},
             {"girafe", "GIRAFFE", 2, true},
             {"girafe", "GIRAFFE", 0, false},
             {"girafe", "GIRAFFE", -1, false},
             {"zerba", "ZEBRA", 3, true},
             {"zerba", "ZEBRA", 2, false},
             {"jirafe", "GIRAFFE", 3, false},
             {"rinoceross", "RHINOCEROS", 3, true},
             {"rinoceross", "RHINOCEROS", 2, false},
             {"bear", "PEAR", 3, false},
             {"cat", "BAT", 1000, false},
             {"", "A", 3, false},
             {"?", "!", 3, false},
         }) {
        EXPECT_EQ(check.Accepts(typed, expected, precision), isAccepted) << typed << " at " << precision;
    }
}

TEST(AnswerCheck, TakesNoOtherAnswerForASlip) {
    const AnswerCheck check({"Ireland", "Iceland", "Austria", "Australia"});

    EXPECT_FALSE(check.Accepts("iceland", "IRELAND", 3));
    EXPECT_FALSE(check.Accepts("austria", "AUSTRALIA", 3));
    // "austrla" is two letters short of AUSTRALIA but one letter from Austria, so the nearer
    // answer wins. "australa" is one letter from AUSTRALIA and two from Austria, so it passes.
    EXPECT_FALSE(check.Accepts("austrla", "AUSTRALIA", 3));
    EXPECT_TRUE(check.Accepts("irland", "IRELAND", 3));
    EXPECT_TRUE(check.Accepts("australa", "AUSTRALIA", 3));
}

} // namespace
} // namespace Host
