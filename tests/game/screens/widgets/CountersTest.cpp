/*
 * Checks the coin and star counters on screen against what the player holds. A gain reaches the
 * wallet at once, but the number follows later: coins fly to the counter as particles, and the
 * count starts when the first arrives. The tests therefore compare the shown number with the
 * balance at chosen moments, also across payments, popups, hiding and a new run.
 */
#include "engine/ui/effects/ParticleSystem.h"
#include "game/core/GameManager.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Answers.h"
#include "tools/driver/Sight.h"

namespace Zelto {
namespace {

using Testing::WithQuestions;

class CountersTest : public Testing::GameTest {
protected:
    CountersTest() {
        SetContent(GameDataDto{.WorldById = {{"default", {"default", {WithQuestions(6, {.Id = 1})}}},
                                             {"celeb", {"celeb", {WithQuestions(6, {.Id = 2})}}},
                                             {"premium", {"premium", {WithQuestions(6, {.Id = 3, .Cost = 200})}}}}});
    }

    static CountableResourcesManager& Wallet() { return GameManager::CountableResourcesManager(); }
    static int Shown() { return std::stoi(TextOf("Coins")); }

    static int Flying() {
        return Tools::Sight().Find("Coins")->GetInChildren<Engine::ParticleSystem>()->ParticleCount();
    }
};

TEST_F(CountersTest, CoinsFlyInAndAreCountedFromTheFirstArrival) {
    Start();
    EXPECT_EQ(Shown(), 100);
    EXPECT_EQ(Flying(), 0);

    Wallet().AddSoft(60);
    driver->Wait(0.3);
    EXPECT_EQ(Flying(), 15);
    EXPECT_EQ(Shown(), 100);

    // Waits for the first arrival and not for a fixed time, so that the delays below run from the
    // start of the count. After 0.5 s half of the 60 is counted, 100 + 30 = 130, and after 1.1 s
    // the count is over.
    ASSERT_TRUE(driver->RunUntil([] { return Flying() < 15; }, 2));
    driver->Wait(0.5);
    EXPECT_NEAR(Shown(), 130, 2);
    driver->Wait(0.6);
    EXPECT_EQ(Shown(), 160);
    EXPECT_EQ(Flying(), 0);
}

TEST_F(CountersTest, WhateverInterruptsTheCountItEndsOnWhatIsHeld) {
    Start();
    Engine::SceneObject& counter = *Tools::Sight().Find("Coins");
    const std::map<std::string, Engine::Action> interruptions{
        {"a payment", [] { Wallet().UseSoft(30); }},
        {"another gain", [] { Wallet().AddSoft(5); }},
        {"hiding",
         [&] {
             counter.SetActive(false);
             counter.SetActive(true);
         }},
    };

    for (const auto& [name, interrupt] : interruptions) {
        // At 0 and 0.2 s the coins are still in flight, as the test above sees 15 of them at 0.3
        // s. The later moments reach into the count and past it.
        for (const double after : {0.0, 0.2, 0.6, 0.8, 1.2}) {
            Wallet().AddSoft(60);
            driver->Wait(after);
            interrupt();
            driver->Wait(2.5);
            // The wallet is not reset between rounds, so the comparison is with the balance and
            // not with a fixed number.
            EXPECT_EQ(Shown(), CoinsHeld()) << name << " after " << after << " s";
        }
    }
}

TEST_F(CountersTest, AGainUnderAPopupWaitsForItToCloseOrForTheNextRun) {
    InEarlierRun([&] {
        Start();
        driver->Tap("Settings");
        Wallet().AddSoft(20);
        driver->Wait(3);
        EXPECT_EQ(Shown(), 100);
        driver->Tap("Close");
        driver->Wait(3);
        EXPECT_EQ(Shown(), 120);

        driver->Tap("Settings");
        // The run ends with the popup open, so these 30 are held but not yet counted on screen.
        Wallet().AddSoft(30);
    });

    Launch();
    driver->Until("Coins");
    // The next run begins with the number last shown, 120, and not with the 150 held, so that the
    // player still sees the gain counted.
    EXPECT_EQ(Shown(), 120);
    driver->Wait(3);
    EXPECT_EQ(Shown(), 150);
}

TEST_F(CountersTest, EachWorldShowsItsOwnStarsAndPremiumNone) {
    Start();
    driver->Tap("Quiz 1");
    driver->Tap("Question 1");
    driver->Wait(1);
    Tools::Solve(*driver);
    // Read right after the solution: the star is shown later, like the coins, which go from 100 to
    // 110.
    EXPECT_EQ(TextOf("Stars"), "0");
    driver->Wait(5);
    EXPECT_EQ(TextOf("Stars"), "1");
    EXPECT_EQ(Shown(), 110);

    driver->Tap("Continue");
    driver->Tap("Back");
    driver->Tap("Back");
    driver->Tap("Tab celeb");
    EXPECT_EQ(TextOf("Stars"), "0");
    driver->Tap("Tab premium");
    // The counter is hidden for this world, not set to 0, and must come back with its own value
    // for the next one.
    EXPECT_FALSE(driver->Shows("Stars"));
    driver->Tap("Tab default");
    EXPECT_EQ(TextOf("Stars"), "1");
}

} // namespace
} // namespace Zelto
