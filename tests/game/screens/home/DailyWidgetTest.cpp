/*
 * Checks the daily card of the home screen: what it offers before and after the day's question is
 * completed, how it shares the room with the quiz list, and how its countdown texts become
 * duration formats. The screen tests move the game's clock and rebuild the screen with Revisit(),
 * while the last one calls the conversion directly, without a game.
 */
#include "game/screens/home/DailyWidget.h"

#include "engine/base/Format.h"
#include "tests/game/screens/home/HomeTest.h"
#include "tests/support/SampleContent.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;
using Zelto::GameManager;

using DailyWidgetTest = HomeTest;

TEST_F(DailyWidgetTest, OffersTheQuestionThenCountsDownToTheNext) {
    SetRemote("DailyQuestionReward", 20);
    Start();
    // The offer is the remote reward times the ad factor: with a factor of 3 it would read "Win up
    // to 60 ".
    const std::string offer = fmt::format("Win up to {} ", 20 * GameManager::GameConfig().DailyRewardAdFactor);
    EXPECT_THAT(TextsOf("Daily"), ElementsAre("Daily question", StartsWith(offer), "Play"));
    driver->Tap("Daily");
    driver->Until("[Screen] DailyGame");

    auto& daily = GameManager::DailyQuestionManager();
    daily.CompleteQuestion(daily.GetCurrentQuestion());
    // Leaves 1 h and 10.5 s. Revisit() waits 2 s, so 01:00:08.5 remains and shows as 01:00:08; 9 s
    // later 00:59:59.5 shows as 00:59:59. The half second keeps both readings away from the change
    // of a second.
    driver->Clock(Engine::TotalSeconds(daily.GetRemainingTime() - 1h - 10500ms));
    Revisit();
    EXPECT_THAT(TextsOf("Daily"), ElementsAre("Next question in", "01:00:08"));
    driver->Wait(9);
    EXPECT_EQ(TextOf("Countdown"), "00:59:59");

    driver->Clock(3600);
    driver->Wait(2);
    EXPECT_THAT(TextsOf("Daily"), ElementsAre("Daily question", StartsWith(offer), "Play"));
}

TEST_F(DailyWidgetTest, GivesItsRoomToTheListInOtherWorlds) {
    Start();
    const Engine::Rect card = Tools::Sight().Find("Daily")->Transform().WorldRect();
    const auto listTop = [] { return List().Transform().WorldRect().Max().y; };
    // World y grows upwards, so here the list begins below the card, and in the other world it
    // reaches at least the card's upper edge.
    EXPECT_LE(listTop(), card.min.y);

    driver->Tap("Tab premium");
    EXPECT_FALSE(driver->Shows("Daily"));
    EXPECT_GE(listTop(), card.Max().y);

    Revisit();
    driver->Tap("Tab default");
    EXPECT_TRUE(driver->Shows("Daily"));
    EXPECT_LE(listTop(), card.min.y);
}

TEST_F(DailyWidgetTest, StaysHiddenWhenTheContentGivesNoQuestionToday) {
    // A negative offset, which gave none either, is refused with the content.
    SetContent(Zelto::DailyDataDto{});
    Start();
    EXPECT_FALSE(driver->Shows("Daily"));
}

TEST(DailyCountdownTest, OnlyWhatStandsInBracesIsAField) {
    // Letters outside braces stay as they are, even those that could be fields, like the s and m
    // of "demain". One letter gives 7, two give 07, and the backslash is plain text.
    for (const auto& [text, shown] : {std::pair{"Next {hh}h{mm}", "Next 05h07"},
                                      {"Dès demain", "Dès demain"},
                                      {"{m} min \\ {ss} s", "7 min \\ 09 s"}}) {
        EXPECT_EQ(Engine::FormatDuration(5h + 7min + 9s, Zelto::DailyWidget::FormatAccoladeToDisplayTsOrDt(text)),
                  shown);
    }
}

} // namespace
} // namespace Testing
