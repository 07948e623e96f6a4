/*
 * Drives the popups that sell or give something: life refills, the shop, the purchase of a quiz
 * and the unlocking of a world. The fixture's helpers bring the player to a question, use up the
 * lives and watch an ad, and the tests then compare popups, lives and coins. Remote values and
 * content are set before the start, which OpenFirstQuestion performs itself.
 */
#include "game/core/GameManager.h"
#include "game/screens/widgets/costs/CostText.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Answers.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Sight.h"

namespace Zelto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::WithQuestions;

class OffersTest : public Testing::GameTest {
protected:
    void OpenFirstQuestion() {
        Start();
        driver->Tap("Quiz 1");
        driver->Tap("Question 1");
        driver->Wait(1);
    }

    /// Misses until no life is left, and tries once more.
    void RunOutOfLives() {
        // The number of misses follows from the lives held: after a refill to one life, a single
        // miss is enough. The further try below is what opens the popup. Tests switch to typing
        // first, since that try is typed.
        while (Lives() > 0) {
            Tools::Miss(*driver);
            driver->Wait(1);
        }
        driver->Type("a");
        driver->Press(Engine::Key::Return);
        driver->Wait(0.5);
        // A failed ASSERT returns from this helper only, so the calling test goes on with its next
        // line.
        ASSERT_THAT(OpenPopups(), ElementsAre("NoLife"));
    }

    void WatchVideoToItsEnd() {
        driver->Tap("Watch");
        driver->Until("[Ad]");
        driver->Wait(3.5);
        driver->Tap("CloseAd");
        driver->Wait(0.5);
    }

    void DoubleTap(std::string_view name) {
        // The point is taken before the first tap, so the second tap lands on the same spot even
        // if the first has already removed the button.
        const Engine::Vec2 point = Tools::Sight().Find(name)->Transform().WorldRect().Center();
        Tap(point);
        Tap(point);
        driver->Wait(0.5);
    }

    static int Lives() { return Tools::GameState::Read().lives.value(); }

    static bool IsPriceRed(std::string_view button) {
        return Tools::Sight().Find(button)->GetInChildren<CostText>()->costText->Color() ==
               CostText::CostTextColorWithoutEnoughResources;
    }
};

TEST_F(OffersTest, EachRefillForCoinsIsPaidOnceUntilOnlyTheShopIsLeft) {
    OpenFirstQuestion();
    driver->Tap("Type");
    // The player starts with 100 coins and a refill costs 50, so two refills leave 50 and then 0.
    // A double tap that paid twice would leave 0 in the first round.
    for (const int coinsLeft : {50, 0}) {
        RunOutOfLives();
        EXPECT_FALSE(IsPriceRed("Refill"));
        DoubleTap("Refill");
        EXPECT_THAT(OpenPopups(), IsEmpty());
        EXPECT_EQ(Lives(), 1);
        EXPECT_EQ(CoinsHeld(), coinsLeft);
        EXPECT_EQ(TextOf("Coins"), std::to_string(coinsLeft));
    }

    RunOutOfLives();
    EXPECT_TRUE(IsPriceRed("Refill"));
    driver->Tap("Refill");
    EXPECT_THAT(OpenPopups(), ElementsAre("Shop"));
    EXPECT_EQ(Lives(), 0);
}

TEST_F(OffersTest, AVideoRefillsALifeOnlyWhenWatchedToItsEnd) {
    OpenFirstQuestion();
    driver->Tap("Type");
    RunOutOfLives();

    // Abandoning the ad gives no life, and the NoLife popup must still be there so that the video
    // can be tried again.
    DoubleTap("Watch");
    driver->Tap("AbandonAd");
    driver->Tap("Ok");
    driver->Wait(0.5);
    EXPECT_THAT(OpenPopups(), ElementsAre("NoLife"));
    EXPECT_EQ(Lives(), 0);

    WatchVideoToItsEnd();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(Lives(), 1);
    EXPECT_EQ(CoinsHeld(), 100);
}

TEST_F(OffersTest, NoRefillIsOfferedWhereTheTuningMakesItGiveNoLife) {
    // Set ahead of OpenFirstQuestion, which starts the game. With a count of 0, both the paid
    // refill and the video have to disappear, leaving Close as the way out.
    SetRemote("LifeRefillCount", 0);
    OpenFirstQuestion();
    driver->Tap("Type");
    RunOutOfLives();
    EXPECT_FALSE(driver->Shows("Refill"));
    EXPECT_FALSE(driver->Shows("Watch"));
    driver->Tap("Close");
    driver->Wait(0.5);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(CoinsHeld(), 100);
}

TEST_F(OffersTest, AQuizThatIsTooDearCanBeBoughtAfterAVisitToTheShop) {
    SetContent({WithQuestions(2, {.Id = 1}), WithQuestions(2, {.Id = 2, .Title = "<b>Foxes", .Cost = 125})});
    Start();
    driver->Tap("Quiz 2");
    driver->Wait(0.5);
    EXPECT_EQ(TextOf("[Popup] BuyQuiz"), "<b>Foxes");
    EXPECT_TRUE(IsPriceRed("Buy"));

    driver->Tap("Buy");
    WatchVideoToItsEnd();
    driver->Wait(2);
    // The video adds 25 coins to the first 100, which is exactly the price. The wait before this
    // gives the counter time to show the new sum.
    EXPECT_EQ(TextOf("Coins"), "125");
    driver->Press(Engine::Key::Escape);
    driver->Wait(0.5);
    EXPECT_FALSE(IsPriceRed("Buy"));

    driver->Tap("Buy");
    driver->Wait(0.5);
    EXPECT_EQ(Tools::GameState::Read().screen, "Quiz");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(TextOf("Coins"), "0");
}

TEST_F(OffersTest, UnlockingTheLastLevelLeadsToTheGeniusWorldOnce) {
    // Quiz 2 is the last of the default world and opens with one star, so a single solved question
    // out of the six in quiz 1 unlocks it.
    SetContent(GameDataDto{
        .WorldById = {
            {"default", {"default", {WithQuestions(6, {.Id = 1}), WithQuestions(2, {.Id = 2, .UnlockStarsCount = 1})}}},
            {"genius", {"genius", {WithQuestions(2, {.Id = 3})}}}}});
    InEarlierRun([&] {
        OpenFirstQuestion();
        Tools::Solve(*driver);
        driver->Wait(3);
        driver->Tap("Continue");
        driver->Until("[Popup] QuizUnlocked");
        driver->Tap("Play");
        driver->Tap("Back");

        driver->Until("[Popup] GeniusCongrats");
        driver->Tap("Discover");
        EXPECT_THAT(OpenPopups(), IsEmpty());
        EXPECT_EQ(GameManager::QuestionManager().CurrentWorldId(), "genius");
    });

    // The second run starts from what the first one saved, so the congratulations must not appear
    // again.
    Start();
    driver->Wait(2);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

} // namespace
} // namespace Zelto
