/*
 * Drives a launched game with scripts and with Play, then checks the player's progress, either in
 * the lines that "state" writes or through GameState::Read. Each test sets up its content, remote
 * values and tutorials before Launch. A step that cannot be carried out comes back as a
 * DriverError, which passes through Run to the test.
 */
#include "tools/driver/Player.h"

#include <sstream>

#include "tests/support/SampleContent.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Commands.h"
#include "tools/driver/GameState.h"

namespace Tools {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Testing::WithQuestions;

class PlayerTest : public Testing::GameTest {
protected:
    std::string Run(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream answers;
        RunScript(*driver, input, answers);
        return answers.str();
    }
};

TEST_F(PlayerTest, TheStateFollowsAMissASolutionAndABoughtHint) {
    SetContent({WithQuestions(4, {.Id = 1})});
    // Every letter is then one that the player paid for.
    SetRemote("InitialFreeHintsOneLetter", 0);
    SetRemote("FreeHintConfig", Engine::ValueMap{{"IsEnabled", false}});
    Launch();
    // While the game is still loading there is no progress to read, so those fields are null
    // rather than zero.
    EXPECT_EQ(
        Run("state"),
        R"({"screen":"Loading","popups":[],"coins":null,"completed":null,"hints":null,"question":null,"lives":null})"
        "\n");
    EXPECT_THAT([&] { Run("solve"); }, ThrowsMessage<DriverError>(HasSubstr("No question is open")));
    // The miss shows as 4 lives. Once question 102 is open there are 5 again, and the letter has
    // taken 30 coins, from 110 to 80.
    EXPECT_EQ(Run("tap Quiz 1\ntap Question 2\nmiss\nsolve\nstate"),
              R"({"screen":"Game","popups":[],"coins":110,"completed":1,"hints":0,"question":101,"lives":4})"
              "\n");
    // The reward panel is still up, so the hint waits for the next question to open.
    EXPECT_EQ(Run("reach\ntap Hint\nstate"),
              R"({"screen":"Game","popups":[],"coins":80,"completed":1,"hints":1,"question":102,"lives":5})"
              "\n");
}

TEST_F(PlayerTest, PlaysThroughEveryWorldThatItCanOpenOrAffordAndThenSaysWhyItStops) {
    Zelto::GameDataDto content;
    // Of the two premium quizzes, the one for 200 can be bought and the one for 9000 stays out of
    // reach.
    content.WorldById["default"].Quizzes = {WithQuestions(2, {.Id = 1}), WithQuestions(1, {.Id = 2, .IsBonus = true})};
    content.WorldById["premium"].Quizzes = {WithQuestions(1, {.Id = 3, .IsPremium = true, .Cost = 9000}),
                                            WithQuestions(1, {.Id = 4, .IsPremium = true, .Cost = 200})};
    content.WorldById["genius"].Quizzes = {WithQuestions(2, {.Id = 5})};
    SetContent(content);
    SetRemote("QuestionCountBeforeFirstInterstitial", 1);
    SetRemote("MinInterstitialIntervalInSeconds", 0);
    doneTutorials.clear();
    Launch();

    // The daily question is the seventh.
    EXPECT_THAT([&] { Play(*driver, 8); },
                ThrowsMessage<DriverError>(AllOf(HasSubstr("After 7 of 8"), HasSubstr("no question is left"))));
    // The daily question counts among the 7 that Play reports but not here: 2 and 1 in the default
    // world, 1 premium and 2 genius make 6.
    EXPECT_EQ(GameState::Read().completed, 6);
}

TEST_F(PlayerTest, PlaysOnWithoutLivesAndAfterRandomInput) {
    doneTutorials.clear();
    Launch();
    // Five misses use up the five lives.
    Run("play 1\nuntil Continue\nwait 1\ntap Continue\nmiss\nmiss\nmiss\nmiss\nmiss");
    ASSERT_EQ(GameState::Read().lives, 0);

    // This starts with no life left, so Play has to find its own way on.
    Run("play 1\nmonkey 1 200");
    const int completed = *GameState::Read().completed;
    Play(*driver, 2);
    EXPECT_GE(*GameState::Read().completed, completed + 1) << "one of the two may be the daily question";
}

} // namespace
} // namespace Tools
