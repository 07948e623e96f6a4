/*
 * Checks the panel that follows a right answer, for quiz questions and for the daily one. The quiz
 * cases look at the bar, the gift and the way the panel leaves; the daily ones at the coins a
 * video adds and at when the answer event is sent. SolveDailyQuestion does for the daily question
 * what OpenFirstQuestion and Solve of the base do for a quiz, and both ways leave the panel at
 * rest.
 */
#include "game/screens/reward/QuestionRewardPanel.h"

#include "game/screens/widgets/bars/LoadingBar.h"
#include "tests/game/screens/reward/RewardTest.h"

namespace Zelto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QuestionRewardPanelTest : public Testing::RewardTest {
public:
    void SolveDailyQuestion() {
        Start();
        events.Watch();
        driver->Tap("Daily");
        driver->Until("[Screen] DailyGame");
        driver->Wait(0.5);
        Solve();
    }

    // Searches inside the panel, so the same name elsewhere on the screen cannot be picked. The
    // panel has to be open.
    [[nodiscard]] static Engine::SceneObject& InPanel(std::string_view name) {
        return *Tools::Sight().Find("Reward panel")->Find(name);
    }
};

TEST_F(QuestionRewardPanelTest, ShowsTheAnswerAndTheCoinsThenMovesTheBarByOneQuestion) {
    OpenFirstQuestion();
    Solve();
    EXPECT_EQ(TextOf("Final answer"), "Red fox");
    EXPECT_EQ(TextOf("Reward"), "+10");
    EXPECT_TRUE(driver->Shows("Well done"));
    const auto& bar = InPanel("Bar").Require<LoadingBar>();
    EXPECT_EQ(bar.GetProgression(), 0);

    driver->Wait(2);
    EXPECT_FLOAT_EQ(bar.GetProgression(), 0.25F);
    // Half way along the bar, as the gift comes after the second of four questions; the bar itself
    // stands at a quarter.
    EXPECT_EQ(InPanel("Gift").Transform().AnchorMin().x, 0.5F);
    EXPECT_THROW(driver->Tap("Gift"), Tools::DriverError) << "It is not reached yet.";

    Continue();
    EXPECT_EQ(QuestionShown(), 101);
    EXPECT_FALSE(driver->Shows("Reward panel"));
    EXPECT_FALSE(driver->Shows("Well done"));

    Solve();
    driver->Tap("Gift");
    EXPECT_THAT(OpenPopups(), ElementsAre("QuizStepReward"));
}

TEST_F(QuestionRewardPanelTest, HidesOnceWhenASmileyCompletesWhileItIsLeaving) {
    OpenFirstQuestion();
    Solve();
    Continue();
    Solve();
    int hides = 0;
    const auto counting = QuestionRewardPanel::OnHide.Subscribe([&hides] { ++hides; });

    driver->Tap("Smiley 5");
    driver->Wait(0.6);
    // Makes sure that the tap on Continue falls before the smiley has closed the panel; otherwise
    // the two would not overlap.
    ASSERT_EQ(hides, 0);
    Continue();

    EXPECT_EQ(hides, 1);
    EXPECT_THAT(OpenPopups(), ElementsAre("QuizStepReward"));
    EXPECT_THAT(Reported("smileyRatingNumeric"), ElementsAre(0, 5));
}

TEST_F(QuestionRewardPanelTest, TakesNoTouchWhileItLeaves) {
    OpenFirstQuestion();
    Solve();
    // Not Continue(), which waits half a second and could let the panel finish leaving.
    driver->Tap("Continue");

    const Tools::Sight sight;
    EXPECT_FALSE(sight.AimAt(InPanel("Smiley 3")).point);
    EXPECT_FALSE(sight.AimAt(*sight.Find("Hint")).point);
}

TEST_F(QuestionRewardPanelTest, AQuestionAnsweredBeforeOffersOnlyToContinueAndReportsNothing) {
    OpenFirstQuestion();
    Solve();
    Continue();
    driver->Tap("Back");
    driver->Tap("Question 1");
    driver->Until("Answered before");
    EXPECT_FALSE(driver->Shows("Reward"));
    EXPECT_FALSE(driver->Shows("Smileys"));

    Continue();
    EXPECT_EQ(QuestionShown(), 101);
    // Still the one event from the first time.
    EXPECT_EQ(events.Named("question_answer_right").size(), 1);
}

TEST_F(QuestionRewardPanelTest, OnlyAVideoSeenToItsEndMultipliesTheDailyReward) {
    SolveDailyQuestion();
    EXPECT_FALSE(driver->Shows("Smileys"));

    AbandonVideo();
    EXPECT_EQ(CoinsHeld(), 120);
    EXPECT_EQ(TextOf("Reward"), "+20");

    WatchVideo();
    // The video makes 20 into 60, so 40 are added to the 120 already held.
    EXPECT_EQ(CoinsHeld(), 160);
    EXPECT_EQ(TextOf("Reward"), "+60");
    EXPECT_FALSE(driver->Shows("Multiply"));
    EXPECT_THAT(events.Named("question_answer_right"), IsEmpty()) << "It waits for the rating.";

    driver->Tap("Smiley 2");
    driver->Until("[Screen] Home");
    EXPECT_THAT(Reported("smileyRatingNumeric"), ElementsAre(2));
}

TEST_F(QuestionRewardPanelTest, TheDailyRatingIsSentAndNotStored) {
    // A factor of one would add nothing, so no offer is shown.
    SetRemote("DailyRewardAdFactor", 1);
    SolveDailyQuestion();
    EXPECT_FALSE(driver->Shows("Multiply"));

    driver->Tap("Smiley 4");
    driver->Until("[Screen] Home");
    EXPECT_THAT(Reported("smileyRatingNumeric"), ElementsAre(4));
    EXPECT_THAT(Reported("isFirstRating"), ElementsAre("Y"));
    EXPECT_EQ(StoredRating(0), 0);
}

TEST_F(QuestionRewardPanelTest, ADailyRewardOfNothingStaysNothing) {
    SetRemote("DailyQuestionReward", 0);
    SolveDailyQuestion();
    EXPECT_FALSE(driver->Shows("Progression"));

    // The offer is still there for a reward of zero, and multiplying it leaves the balance alone.
    WatchVideo();
    EXPECT_EQ(CoinsHeld(), 100);
    EXPECT_TRUE(driver->Shows("Smileys"));
}

} // namespace
} // namespace Zelto
