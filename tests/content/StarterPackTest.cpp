/*
 * Checks the content of the starter pack itself, from its source lists and from the finished pack.
 * The fixture gathers the daily questions and those of all worlds in one list, which is searched
 * for repeats and compared pair by pair. The test of the stars goes through the quizzes in their
 * order instead, because what a player can have earned depends on it.
 */
#include <set>

#include <gmock/gmock.h>

#include "content/Files.h"
#include "content/packer/QuestionLists.h"
#include "engine/base/Text.h"
#include "host/AnswerCheck.h"

namespace Content {
namespace {

using Engine::Text::ToUpper;

class StarterPack : public testing::Test {
protected:
    StarterPack() {
        for (const auto& [id, quizzes] : lists.worlds) {
            for (const Quiz& quiz : quizzes) {
                questions.insert(questions.end(), quiz.questions.begin(), quiz.questions.end());
            }
        }
    }

    // Must stay before the questions, which start as a copy of its daily list; the constructor
    // then adds those of the worlds.
    QuestionLists lists = QuestionLists::Read(BRINDLEMOOR_STARTER_LISTS);
    std::vector<Question> questions = lists.daily;
};

TEST_F(StarterPack, RepeatsNothingAndGivesNothingAway) {
    // Pictures and answers share one set. Answers are put in capitals first, so a difference in
    // case doesn't hide a repeat.
    std::set<std::string> seen;
    for (const Question& question : questions) {
        const std::string answer = ToUpper(question.answers.front());
        EXPECT_TRUE(seen.insert(question.picture).second) << question.place;
        EXPECT_TRUE(seen.insert(answer).second) << question.place;
        EXPECT_THAT(ToUpper(question.label), testing::Not(testing::HasSubstr(answer))) << question.place;
    }
}

TEST_F(StarterPack, TakesNoAnswerForASlipOfAnother) {
    const Host::AnswerCheck check(Host::ReadAnswers(BRINDLEMOOR_STARTER_PACK));
    for (const Question& asked : questions) {
        for (const Question& other : questions) {
            // Runs over all ordered pairs, each question with itself included: an answer must be
            // accepted for its own question and for no other.
            EXPECT_EQ(check.Accepts(other.answers.front(), asked.answers.front(), 3), asked.id == other.id)
                << other.place << " for " << asked.place;
        }
    }
}

TEST_F(StarterPack, OpensEveryQuizWithStarsToSpare) {
    for (const auto& [id, quizzes] : lists.worlds) {
        int stars = 0;
        for (const Quiz& quiz : quizzes) {
            // Checked before the quiz adds its own stars, so the first quiz of a world must ask
            // for none. After 20 stars the next may ask for 17, as 20 * 7 / 8 is rounded down.
            EXPECT_LE(quiz.stars, stars * 7 / 8) << quiz.title;
            // Only quizzes open to everyone count, with one star for each question.
            if (quiz.cost == 0 && !quiz.isBonus && !quiz.isPremium) {
                stars += static_cast<int>(quiz.questions.size());
            }
        }
    }
}

TEST(StarterTexts, WriteTheFrenchApostropheOneWay) {
    const std::string french =
        ReadFile(std::filesystem::path(BRINDLEMOOR_STARTER_PACK) / "ZNQ/localization/prod/French.json");
    // Shows that the file has apostrophes at all, without which the next check would prove little.
    EXPECT_THAT(french, testing::HasSubstr("’"));
    EXPECT_THAT(french, testing::Not(testing::HasSubstr("'")));
}

} // namespace
} // namespace Content
