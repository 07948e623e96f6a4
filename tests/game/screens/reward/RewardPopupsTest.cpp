/*
 * Checks the popups that can follow Continue on the reward panel: the gift within a quiz, the
 * completed quiz and a newly opened level. The cases answer questions until a popup is due, then
 * leave it by a video, a button, Escape or a tap beside it, and check the coins or the place
 * reached.
 */
#include "tests/game/screens/reward/RewardTest.h"

namespace Zelto {
namespace {

using Engine::Key;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::WithQuestions;

class RewardPopupsTest : public Testing::RewardTest {
public:
    // A popup brought by the last answer is left open for the caller; one brought earlier would be
    // in the way of the next Solve.
    void SolveAndContinue(int count) {
        for (int i = 0; i < count; ++i) {
            Solve();
            Continue();
        }
    }

    /// Level 2 opens with the first answer, and level 3 with the second.
    void UnlockLevelTwo() {
        SetContent({WithQuestions(9, {.Id = 1}), WithQuestions(1, {.Id = 2, .UnlockStarsCount = 1}),
                    WithQuestions(1, {.Id = 3, .UnlockStarsCount = 2})});
        OpenFirstQuestion();
        SolveAndContinue(1);
        ASSERT_THAT(OpenPopups(), ElementsAre("QuizUnlocked"));
    }
};

TEST_F(RewardPopupsTest, AVideoAddsOnlyTheExtraToTheGiftAndToTheQuizReward) {
    OpenFirstQuestion();
    SolveAndContinue(2);
    ASSERT_THAT(OpenPopups(), ElementsAre("QuizStepReward"));
    EXPECT_EQ(TextOf("Reward"), "+ 4");

    AbandonVideo();
    EXPECT_THAT(OpenPopups(), ElementsAre("QuizStepReward"));
    // Two answers at 10 and the gift of 4 are already paid, making 124, before a video is seen to
    // its end.
    EXPECT_EQ(CoinsHeld(), 100 + 20 + 4);
    WatchVideo();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    // Five times the gift in all: the video adds 16 and the balance is 140.
    EXPECT_EQ(CoinsHeld(), 100 + 20 + 5 * 4);

    SolveAndContinue(2);
    ASSERT_THAT(OpenPopups(), ElementsAre("QuizCompleted"));
    WatchVideo();
    // Four answers, the gift at five times 4 and the quiz reward at three times 50 make 310.
    EXPECT_EQ(CoinsHeld(), 100 + 40 + 5 * 4 + 3 * 50);

    driver->Until("[Screen] QuizCompleted");
    driver->Press(Key::Escape);
    EXPECT_EQ(Tools::GameState::Read().screen, "Home");
}

TEST_F(RewardPopupsTest, WithoutAFactorThereIsNoOfferAndContinuingLeadsHome) {
    SetRemote("QuizStepRewardsAdFactor", 1);
    OpenFirstQuestion();
    SolveAndContinue(2);
    EXPECT_FALSE(driver->Shows("Multiply"));
    Continue();
    SolveAndContinue(2);
    Continue();
    ASSERT_EQ(Tools::GameState::Read().screen, "QuizCompleted");
    driver->Tap("Share");
    driver->Wait(0.5);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "shared"));
    Continue();

    EXPECT_EQ(Tools::GameState::Read().screen, "Home");
    EXPECT_EQ(CoinsHeld(), 100 + 40 + 4 + 50);
}

TEST_F(RewardPopupsTest, DismissingAnUnlockedQuizGoesOnToTheNextQuestion) {
    UnlockLevelTwo();
    EXPECT_EQ(TextOf("Body"), "Level 2 is now open.");
    driver->Press(Key::Escape);
    driver->Wait(0.5);
    EXPECT_EQ(QuestionShown(), 101);

    SolveAndContinue(1);
    ASSERT_THAT(OpenPopups(), ElementsAre("QuizUnlocked"));
    // Beside the popup, which dismisses it like Escape.
    driver->Tap({20, 940});
    EXPECT_EQ(QuestionShown(), 102);
}

TEST_F(RewardPopupsTest, AnUnlockedQuizCanBePlayedAtOnce) {
    UnlockLevelTwo();
    driver->Tap("Play");
    driver->Tap("Question 1");
    driver->Wait(0.5);
    // The first question of level 2, whose ids start at 200.
    EXPECT_EQ(QuestionShown(), 200);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(RewardPopupsTest, TheOfferToGoToAnUnlockedQuizCanBeSwitchedOff) {
    SetRemote("quizUnlockPopupGoToNewQuiz", false);
    UnlockLevelTwo();
    EXPECT_FALSE(driver->Shows("Play"));
    Continue();
    EXPECT_EQ(QuestionShown(), 101);
}

} // namespace
} // namespace Zelto
