/*
 * Plays single questions from opening to reward, with the stress on what happens while an answer
 * is being checked. A typed slip is sent to the server, whose reply can be delayed, refused or
 * made to fail, while the player skips, leaves, reopens or takes hints. The tests then read the
 * game state, coins and popups to see that a late verdict reaches the right question and pays
 * once. Server replies, content and remote values are prepared before OpenFirstQuestion, which
 * starts the game.
 */
#include <atomic>

#include "game/core/GameManager.h"
#include "tests/game/screens/question/QuestionScreenTest.h"
#include "tests/support/game/AnalyticsEvents.h"

namespace {

using namespace std::chrono_literals;
using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::TestServer;
using Zelto::GameManager;
using Zelto::QuestionView;

class QuestionViewTest : public Testing::QuestionScreenTest {
public:
    /// The first two checks break off, so the third gives the verdict after two seconds of game time.
    void MakeTheCheckSlow(bool isCorrect = true) {
        // The counter sits behind a shared pointer because a lambda that is not mutable cannot
        // change its own captures, and copies of the handler then share one count. Requests 1 and
        // 2 give a count of at most 2 and are cut off; request 3 goes through. The doubled braces
        // print as single ones, so the body is {"isCorrect": true} or {"isCorrect": false}.
        UseTestServer().On("/znq/checkAnswer", [isCorrect,
                                                asked = std::make_shared<std::atomic_int>()](const auto& /*request*/) {
            return TestServer::Reply{.body = fmt::format(R"({{"isCorrect": {}}})", isCorrect), .cutOff = ++*asked <= 2};
        });
    }

    void TearDown() override { log.Take("checkAnswer"); }

    void SubmitASlip() {
        driver->Tap("Type");
        // One letter away from "Red fox", so the answer is neither an exact match nor plainly
        // wrong and goes to the server's check.
        Submit("red fix");
    }
};

TEST_F(QuestionViewTest, RevealsTheLabelAndLeavesTimeAwayOutOfTheAnswerTime) {
    SetRemote("reveal_question_char_per_sec", 10);
    OpenFirstQuestion();
    const Label& label = *Tools::FindRunning<QuestionView>()->questionLabelTMP;
    // Opening ends with a wait of half a second, which at 10 characters a second reveals about 5.
    EXPECT_NEAR(label.MaxVisibleCharacters(), 5, 1);
    driver->Wait(1);
    EXPECT_EQ(label.MaxVisibleCharacters(), Label::AllCharacters);

    TimeSpan answerTime{};
    const auto timed = QuestionView::OnGoodAnswer.Subscribe([&](const auto&, TimeSpan time) { answerTime = time; });
    driver->Clock(60);
    driver->SetFocus(false);
    driver->Clock(600);
    driver->SetFocus(true);
    Tools::Solve(*driver);
    // The 60 seconds in focus count, along with the few spent on opening, waiting and solving. The
    // 600 seconds without focus would put the result far outside the tolerance.
    EXPECT_NEAR(TotalSeconds(answerTime), 63, 3);
}

TEST_F(QuestionViewTest, ForgivesATypedSlipAndTakesALifeForAWrongWord) {
    OpenFirstQuestion();
    driver->Tap("Type");
    Submit("badger");
    EXPECT_EQ(State().lives, 4);
    driver->Tap("Letters");
    EXPECT_TRUE(driver->Shows("Pool"));

    // SubmitASlip taps Type again, since the test has just gone back to the letters.
    SubmitASlip();
    driver->Until("Reward panel");
    EXPECT_EQ(CoinsHeld(), StartingCoins + 10);
}

TEST_F(QuestionViewTest, AFailedCheckShowsAnErrorAndCostsNothing) {
    UseTestServer().On("/znq/checkAnswer", TestServer::Reply{.status = 500});
    OpenFirstQuestion();
    SubmitASlip();
    driver->Wait(3);
    EXPECT_THAT(OpenPopups(), ElementsAre("Error"));
    EXPECT_EQ(log.Take("DisplayErrorPopup"), 1);
    EXPECT_EQ(State().lives, 5);
}

TEST_F(QuestionViewTest, NothingDerailsTheWayFromARightAnswerToItsPanel) {
    OpenFirstQuestion();
    Tools::Solve(*driver);
    // In the gap between the right answer and its panel, none of these may take a tap, as each
    // could lead away from the reward. They must be within reach again on the next question.
    for (const char* name : {"Type", "Hint", "Skip", "Picture", "Zoom", "Slot 2"}) {
        EXPECT_FALSE(IsWithinReach(name)) << name;
    }
    driver->Until("Reward panel");
    driver->Wait(1);
    Continue();
    EXPECT_EQ(State().question, 101);
    for (const char* name : {"Type", "Hint", "Skip", "Picture", "Zoom"}) {
        EXPECT_TRUE(IsWithinReach(name)) << name;
    }
}

TEST_F(QuestionViewTest, ACompletedQuestionPaysNothingAndLeadsToTheNextOpenOne) {
    OpenFirstQuestion();
    SolveAndSeePanel();
    driver->Tap("Back");
    Open("Question 1");
    EXPECT_TRUE(driver->Shows("Reward panel"));
    EXPECT_FALSE(driver->Shows("Hint"));
    Continue();
    EXPECT_EQ(State().question, 101);
    // The 10 coins come from the first solving alone; going through the panel again adds nothing.
    EXPECT_EQ(CoinsHeld(), StartingCoins + 10);
}

TEST_F(QuestionViewTest, SkipsOnceThePlayerConfirmsAndKeepsTheirRating) {
    UseQuizOf(2);
    OpenFirstQuestion();
    const Testing::AnalyticsEvents events;
    // Watching starts after the first question is on screen, so the single question_display
    // counted below belongs to question 101.
    events.Watch();
    driver->Tap("Skip");
    driver->Wait(0.5);
    driver->Press(Key::Escape);
    driver->Wait(0.5);
    // Escape withdraws the skip, so the player stays on question 100 and no question_skip is
    // counted for it.
    EXPECT_EQ(State().question, 100);

    driver->Tap("Skip");
    driver->Tap("Smiley 4");
    ASSERT_TRUE(driver->RunUntil([] { return State().question == 101; }));
    EXPECT_EQ(GameManager::QuestionManager().GetQuestionWithData("default", 0, 0)->QuestionPersistentData()->UserRating,
              4);
    const auto skips = events.Named("question_skip");
    ASSERT_EQ(skips.size(), 1);
    EXPECT_EQ(skips[0].at("smileyRatingNumeric"), Value(4));
    EXPECT_EQ(skips[0].at("isFirstRating"), Value("Y"));
    EXPECT_EQ(events.Named("question_display").size(), 1);

    driver->Wait(0.5);
    SolveAndSeePanel();
    Continue();
    Continue();
    // With 101 solved, the skipped question 100 is the one still open, so play returns to it.
    EXPECT_EQ(State().question, 100);
    EXPECT_FALSE(driver->Shows("Skip")) << "The last open question has nothing to skip to.";
    const auto rectOf = [](std::string_view name) { return Tools::Sight().Find(name)->Transform().WorldRect(); };
    // The gap before the first button must equal the gap after the last, within one unit. A hidden
    // Skip that still took up room would upset this.
    EXPECT_NEAR(rectOf("Type").min.x - rectOf("Actions").min.x, rectOf("Actions").Max().x - rectOf("Hint").Max().x, 1)
        << "The row lays out the buttons that it shows.";
}

TEST_F(QuestionViewTest, ALateReplyLeavesTheQuestionAfterASkipAlone) {
    // With thumbs, a tap on Skip moves on without a popup to confirm, so the skip happens while
    // the check is still out.
    SetRemote("gameScreen_ratingPanelType", "thumbs");
    MakeTheCheckSlow();
    OpenFirstQuestion();
    SubmitASlip();
    driver->Tap("Letters");
    driver->Tap("Skip");
    driver->Wait(5);
    EXPECT_EQ(State().question, 101);
    EXPECT_EQ(State().completed, 0);
    EXPECT_TRUE(Tools::IsQuestionOpen());

    GameManager::CountableResourcesManager().AddSoft(5);
    driver->Wait(3);
    // 100 coins plus the 5 just added: the late verdict has paid nothing for the skipped question,
    // and the counter still follows the balance.
    EXPECT_EQ(TextOf("Coins"), "105") << "The counter must not stay locked.";
}

TEST_F(QuestionViewTest, SlotsFilledWhileACheckIsOutAreJudgedOnceItHasFailed) {
    SetRemote("HintLetterCost", 1);
    MakeTheCheckSlow(false);
    OpenFirstQuestion();
    SubmitASlip();
    driver->Tap("Letters");
    // "Red fox" has six letters and the first is given, so five hints fill the slots. The low
    // price keeps the hints affordable.
    for (int missing = 5; missing > 0; --missing) {
        driver->Tap("Hint");
    }
    ASSERT_EQ(State().lives, 5) << "The check must still be out.";
    ASSERT_EQ(State().completed, 0);

    driver->Until("Reward panel");
    // The two verdicts come in order: the slip is refused and takes one life, from 5 to 4, and
    // then the filled slots are judged right.
    EXPECT_EQ(State().lives, 4);
    EXPECT_EQ(State().completed, 1);
}

TEST_F(QuestionViewTest, ALateReplyAfterLeavingStillPaysForTheQuiz) {
    UseQuizOf(1);
    SetRemote("QuizStepPerQuestionReward", 0);
    MakeTheCheckSlow();
    OpenFirstQuestion();
    SubmitASlip();
    driver->Tap("Back");
    driver->Wait(5);
    EXPECT_EQ(State().screen, "Quiz");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    // 10 for the answer and 50 for the finished quiz. The step reward is set to 0 to keep it out
    // of the sum.
    EXPECT_EQ(CoinsHeld(), StartingCoins + 10 + 50);
}

TEST_F(QuestionViewTest, ALateReplyFindsItsQuestionReopenedAndEnlarged) {
    MakeTheCheckSlow();
    OpenFirstQuestion();
    SubmitASlip();
    driver->Tap("Back");
    Open("Question 1");
    driver->Tap("Picture");
    ASSERT_TRUE(driver->Shows("Enlarged"));

    // The verdict belongs to a check sent before the question was left, yet it must bring up the
    // panel on the reopened view, even with the picture enlarged. The reward is paid once.
    driver->Until("Reward panel");
    driver->Wait(1);
    Continue();
    EXPECT_EQ(State().question, 101);
    EXPECT_EQ(CoinsHeld(), StartingCoins + 10);
}

TEST_F(QuestionViewTest, TheDailyQuestionIsTypedAndOutlastsTheChangeOfDay) {
    SetContent(
        Zelto::DailyDataDto{.Questions = {Testing::MakeQuestion(1, {"Owl"}), Testing::MakeQuestion(2, {"Elk"})}});
    WallClock::Set(StartTime().Date() + 3h + 59min);
    Start();
    driver->Tap("Daily");
    driver->Until("[Screen] DailyGame");
    const auto yesterdays = State().question;
    for (const char* name : {"Hint", "Skip", "Lives", "Letters", "Pool"}) {
        EXPECT_FALSE(driver->Shows(name)) << name;
    }
    // Six misses are one more than the five lives of an ordinary question, and the daily question
    // must still be open to answer.
    for (int miss = 0; miss < 6; ++miss) {
        Tools::Miss(*driver);
    }

    // Two minutes from 03:59 take the clock past 04:00. The open question must stay, and the next
    // visit from Home must bring a different one.
    driver->Clock(120);
    driver->Wait(2);
    EXPECT_EQ(State().question, yesterdays);
    SolveAndSeePanel();
    Continue();
    EXPECT_EQ(State().screen, "Home");
    EXPECT_EQ(CoinsHeld(), StartingCoins + 20);

    driver->Tap("Daily");
    driver->Until("[Screen] DailyGame");
    EXPECT_NE(State().question, yesterdays);
    EXPECT_TRUE(Tools::IsQuestionOpen());
}

} // namespace
