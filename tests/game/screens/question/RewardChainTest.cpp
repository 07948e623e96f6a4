/*
 * Follows the coins from a solved question through the step reward, the finished quiz and the
 * unlocked one. The balance held and the counter on screen are compared separately, because the
 * balance is credited before the counter shows it. Several tests leave the chain early, by Escape
 * or by ending the run, and expect the same total.
 */
#include "tests/game/screens/question/QuestionScreenTest.h"

namespace {

using Engine::Key;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardChainTest : public Testing::QuestionScreenTest {
public:
    /// One answer then earns 10 coins, and 50 for the quiz.
    void UseQuizOfOneQuestion() {
        UseQuizOf(1);
        SetRemote("QuizStepPerQuestionReward", 0);
    }

    void Dismiss() {
        driver->Press(Key::Escape);
        driver->Wait(0.5);
    }
};

TEST_F(RewardChainTest, PaysAQuizToItsEndThroughStepCompletionAndUnlock) {
    OpenFirstQuestion();
    SolveAndSeePanel();
    Continue();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(State().question, 101);
    EXPECT_EQ(TextOf("Completed"), "· 1/4");

    SolveAndSeePanel();
    Continue();
    driver->Wait(3);
    EXPECT_THAT(OpenPopups(), ElementsAre("QuizStepReward"));
    // Two answers at 10 each and 4 for the step are already held, while the counter stays at 110
    // until the popup is continued.
    EXPECT_EQ(CoinsHeld(), StartingCoins + 20 + 4);
    EXPECT_EQ(TextOf("Coins"), "110") << "The counter waits for the step's popup.";
    Continue();
    driver->Wait(3);
    EXPECT_EQ(TextOf("Coins"), "124");

    SolveAndSeePanel();
    Continue();
    SolveAndSeePanel();
    EXPECT_EQ(CoinsHeld(), 144);
    Continue();
    EXPECT_THAT(OpenPopups(), ElementsAre("QuizCompleted"));
    // Two more answers bring 124 to 144, and finishing the quiz adds 50. The unlock popup that
    // follows adds nothing.
    EXPECT_EQ(CoinsHeld(), 194);
    Continue();
    EXPECT_THAT(OpenPopups(), ElementsAre("QuizUnlocked"));
    Dismiss();
    EXPECT_EQ(State().screen, "QuizCompleted");
    EXPECT_EQ(CoinsHeld(), 194);
}

TEST_F(RewardChainTest, PaysForTheQuizOnLeavingBeforeItsPopupAndNeverAgain) {
    UseQuizOfOneQuestion();
    OpenFirstQuestion();
    Tools::Solve(*driver);
    // Escape comes before the panel has appeared. The quiz must still be paid, giving 100 + 10 +
    // 50 = 160, without a popup over the quiz screen.
    Dismiss();
    driver->Wait(3);
    EXPECT_EQ(State().screen, "Quiz");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(CoinsHeld(), 160);

    Open("Question 1");
    // Going through the finished question again leads to the completion screen without the popup
    // or a second payment.
    Continue();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(State().screen, "QuizCompleted");
    EXPECT_EQ(CoinsHeld(), 160);
}

TEST_F(RewardChainTest, PaysForTheQuizWhenTheWindowClosesOverThePanel) {
    UseQuizOfOneQuestion();
    InEarlierRun([this] {
        OpenFirstQuestion();
        SolveAndSeePanel();
    });
    Start();
    // The earlier run ended with the panel still open, before Continue. The 50 for the quiz must
    // be in the balance all the same when the game starts again.
    EXPECT_EQ(CoinsHeld(), 160);
}

TEST_F(RewardChainTest, EndsWhereThePlayerChoosesTheUnlockedQuiz) {
    UseQuizOfOneQuestion();
    OpenFirstQuestion();
    SolveAndSeePanel();
    Continue();
    // The first Continue leaves the panel and the second the completion popup, which brings up the
    // unlock popup with Play.
    Continue();
    driver->Tap("Play");
    driver->Wait(1);
    EXPECT_EQ(State().screen, "Quiz");
    EXPECT_EQ(TextOf("Name"), "Level 2");
    EXPECT_EQ(CoinsHeld(), 160);
}

TEST_F(RewardChainTest, PlaysOnIntoTheNextQuizWhenConfiguredTo) {
    UseQuizOfOneQuestion();
    SetRemote("goNextQuizAfterEndOfCurrent", true);
    OpenFirstQuestion();
    SolveAndSeePanel();
    Continue();
    Dismiss();
    Dismiss();
    driver->Wait(3);
    // Question 200 is the first of quiz 2. Both popups were dismissed with Escape, so play moves
    // on without a tap on Play.
    EXPECT_EQ(State().question, 200);
    EXPECT_EQ(TextOf("Coins"), "160");
}

} // namespace
