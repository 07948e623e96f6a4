
/*
 * Checks which local reminders are pending when the player leaves, and what opening one does at
 * the next start. InEarlierRun plays a whole run before the one under test, and the
 * openedNotification option makes a later launch begin from that reminder. ScheduledOnLeaving
 * takes the focus away, reads the pending list and gives the focus back; the question and daily
 * cases build on it. Others send commands straight to the action manager, or block a storage file
 * to see that a gift still arrives.
 */
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

#include "engine/base/Json.h"
#include "engine/system/storage/Files.h"
#include "framework/ui/navigation/ScreenData.h"
#include "game/core/GameManager.h"
#include "game/core/actions/UserActionManager.h"
#include "services/notifications/LocalNotifsManager.h"
#include "services/notifications/NotificationData.h"
#include "tests/support/FolderInPlace.h"
#include "tests/support/RemoteValues.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/GameTest.h"

namespace Zelto {
namespace {

using namespace std::chrono_literals;
using Engine::DateTime;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int CoinsReminder = 500;
constexpr int HintReminder = 550;

class Reminders : public Testing::GameTest {
public:
    Reminders() { SetContent({Testing::WithQuestions(4, {.Id = 1})}); }

    void OpenThirdQuestion() {
        Start();
        driver->Tap("Quiz 1");
        driver->Until("[Screen] Quiz");
        driver->Tap("Question 3");
        driver->Until("[Screen] Game");
        driver->Wait(1);
    }

    static void HoldCoins(int amount) {
        auto& coins = GameManager::CountableResourcesManager();
        // Moves the balance by the difference: from 100 to 10 it spends 90. The cast discards the
        // result of UseSoft, as both branches of the conditional must have the same type.
        amount < CoinsHeld() ? (void)coins.UseSoft(CoinsHeld() - amount) : coins.AddSoft(amount - CoinsHeld());
    }
    static QuestionWithDataPtr OpenQuestion() { return GameManager::Motor().GetCurrentQuestionWithData(); }
    static QuestionPersistentData& Record() { return *OpenQuestion()->QuestionPersistentData(); }

    /// Leaves the game and comes back, and gives when each reminder with an id in that hundred would have come.
    std::map<int, DateTime> ScheduledOnLeaving(int firstId) {
        using namespace Talvek::Notifs;
        driver->SetFocus(false);
        std::map<int, DateTime> scheduled;
        for (const auto& [notification] : LocalNotifsManager::Instance()->PendingNotifications()) {
            const int id = NotificationData::GameId(NotificationData::CustomData(*notification)).value();
            // Whole division groups the ids: 500 and 550 both give 5, while 401 gives 4.
            if (id / 100 == firstId / 100) {
                scheduled[id] = notification->DeliveryTime().value();
            }
        }
        driver->SetFocus(true);
        return scheduled;
    }

    std::vector<int> QuestionReminders() {
        std::vector<int> ids;
        for (const auto& [id, time] : ScheduledOnLeaving(CoinsReminder)) {
            ids.push_back(id);
        }
        return ids;
    }

    std::vector<std::string> DailyReminders() {
        std::vector<std::string> lines;
        for (const auto& [id, time] : ScheduledOnLeaving(400)) {
            // A delay is in whole seconds.
            lines.push_back(fmt::format("{} {}", id, Engine::FormatDate(time.ToLocalTime() + 2s, "MM-dd HH:mm")));
        }
        return lines;
    }
};

TEST_F(Reminders, TheCoinsReminderOpenedAfterARestartResumesTheQuestionAndPaysOnce) {
    InEarlierRun([&] {
        OpenThirdQuestion();
        HoldCoins(10);
        driver->SetFocus(false);
    });

    options.openedNotification = CoinsReminder;
    InEarlierRun([&] {
        Launch();
        driver->Until("[Screen] Game");
        driver->Wait(1);
        EXPECT_EQ(OpenQuestion()->Question.Id, 102);
        // The ten coins held at the end of the first run plus 60 from the reminder. Leaving and
        // coming back below must not pay again.
        EXPECT_EQ(CoinsHeld(), 70);
        driver->SetFocus(false);
        driver->SetFocus(true);
        driver->Wait(1);
        EXPECT_EQ(CoinsHeld(), 70);
    });

    // The option still names reminder 500, but that one has been used, so the start logs that
    // there is none and the balance stays.
    OpenThirdQuestion();
    EXPECT_EQ(log.Take("no notification 500"), 1);
    EXPECT_EQ(CoinsHeld(), 70);
    HoldCoins(10);
    EXPECT_THAT(QuestionReminders(), ElementsAre(HintReminder));
}

TEST_F(Reminders, TheHintReminderGivesAFreeLetterWhenItsPopupClosesAndThenComesByChance) {
    // With the coins reminder switched off, the hint one is left. Its chance is practically nil,
    // yet the second run can open it, so the first does not depend on the draw; the last check
    // finds that a later one does.
    SetRemote("QuestionNotificationConfig", R"({"IsMoreCoinsNotifEnabled": false,
        "MaximumSoftCountThatCanTriggerNotif": 100, "HintNotifTriggerProbability": 1e-12})");
    InEarlierRun([&] {
        OpenThirdQuestion();
        driver->SetFocus(false);
    });

    options.openedNotification = HintReminder;
    Launch();
    driver->Until("[Screen] Game");
    driver->Wait(1);
    EXPECT_THAT(OpenPopups(), ElementsAre("GetHint"));
    const int missing = Record().GetMissingLetterCount();
    driver->Tap("Ok");
    driver->Wait(1);
    EXPECT_EQ(Record().GetMissingLetterCount(), missing - 1);
    EXPECT_EQ(CoinsHeld(), 100);
    EXPECT_THAT(QuestionReminders(), IsEmpty());
}

TEST_F(Reminders, OnlyAPlayerWhoIsShortOfCoinsAndCanGoOnIsReminded) {
    OpenThirdQuestion();
    // The two balances stand on either side of the limit: 29 brings the reminder and 30 does not.
    HoldCoins(29);
    EXPECT_THAT(QuestionReminders(), ElementsAre(CoinsReminder));
    HoldCoins(30);
    EXPECT_THAT(QuestionReminders(), IsEmpty());

    HoldCoins(0);
    Record().LifeCount = 0;
    EXPECT_THAT(QuestionReminders(), IsEmpty());
    Record().LifeCount = 5;
    // Leaves just the first letter open, which is enough to end the reminders although coins and
    // lives allow one.
    std::fill(Record().LettersStatus.begin() + 1, Record().LettersStatus.end(), LetterStatus::Found);
    EXPECT_THAT(QuestionReminders(), IsEmpty());
}

TEST_F(Reminders, TheCoinsReminderPaysEvenWhenTheWayToItsQuestionFails) {
    Start();
    Talvek::Navigation::ScreenData broken(
        "Broken", [](Engine::SceneObject&) { throw std::runtime_error("The screen cannot be built."); });
    auto& reminder = GameManager::GameConfig().QuestionNotificationConfig;
    // GameConfig gives a reference, so this changes the live configuration; the old screen is kept
    // and put back at the end.
    const auto gameScreen = std::exchange(reminder.GameScreenData, broken);
    const int coins = CoinsHeld();

    // Guard stops the exception and logs it, so the payment can be checked afterwards.
    Engine::Log::Guard(
        [] { UserActionManager::Instance().DoAction("display_question_with_more_coins|default|0|2", {}); });
    EXPECT_EQ(log.Take("cannot be built"), 1);
    EXPECT_EQ(CoinsHeld(), coins + reminder.MoreCoinsNotifReward.Amount);
    reminder.GameScreenData = gameScreen;
}

TEST_F(Reminders, OneThatNamesNoQuestionCompletesWithoutResuming) {
    Start();
    for (const std::string command : {"display_question_with_hint", "display_question_with_more_coins"}) {
        // The parts are a world, a quiz index and a question index, both from zero. In order:
        // nothing, a missing index, a word for a number, an unknown world, one past the only quiz,
        // one past the four questions, a negative index and one too large for 32 bits.
        for (const char* place : {"", "|default|0", "|default|x|0", "|gone|0|0", "|default|1|0", "|default|0|4",
                                  "|default|-1|0", "|default|0|99999999999"}) {
            int completions = 0;
            UserActionManager::Instance().DoAction(command + place, [&] { ++completions; });
            EXPECT_EQ(completions, 1) << command << place;
            EXPECT_EQ(log.Take("No question for"), 1) << command << place;
        }
    }
    driver->Wait(1);
    EXPECT_TRUE(driver->Shows("[Screen] Home"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(Reminders, DailyOnesComeAtTheLocalHourOfEachDayThatIsStillAhead) {
    // POSIX counts the offset westwards, so JST-9 is nine hours ahead of UTC. The clock below is
    // set to 01:00 UTC, which is 10:00 local, before that day's noon.
    setenv("TZ", "JST-9", 1);
    tzset();
    Engine::WallClock::Set(DateTime::FromCivil(2025, 1, 30, 10h - 9h));
    // The overrides have to be in place before the start.
    Testing::RemoteValues::Set("daily_notif_notify_hour", "");
    Start();
    EXPECT_THAT(DailyReminders(), ElementsAre("400 01-30 12:00", "401 01-31 12:00", "402 02-01 12:00"));

    // Now 13:00 local: that day's noon is past, so the three reminders begin with the next day.
    driver->Clock(3 * 60 * 60);
    EXPECT_THAT(DailyReminders(), ElementsAre("401 01-31 12:00", "402 02-01 12:00", "403 02-02 12:00"));

    Testing::RemoteValues::Set("daily_notif_notify_hour", "2");
    Testing::RemoteValues::Set("daily_notif_count_to_schedule", "2");
    EXPECT_THAT(DailyReminders(), ElementsAre("400 01-31 02:00", "401 02-01 02:00"));
}

TEST_F(Reminders, DailyOnesAreAllTakenBackHoweverManyWereAsked) {
    Zelto::DailyDataDto days;
    for (int id = 1; id <= 40; ++id) {
        days.Questions.push_back(Testing::MakeQuestion(id, {"Owl"}));
    }
    SetContent(days);
    Testing::RemoteValues::Set("daily_notif_count_to_schedule", "30");
    Start();
    EXPECT_THAT(DailyReminders(), SizeIs(30));

    // Fewer than before, so the 28 beyond the new count must go too and not linger from the last
    // leaving.
    Testing::RemoteValues::Set("daily_notif_count_to_schedule", "2");
    EXPECT_THAT(DailyReminders(), SizeIs(2));
}

TEST_F(Reminders, AGiftThatAQuitCutShortComesWithTheNextOpening) {
    InEarlierRun([&] {
        Start();
        driver->SetFocus(false);
    });
    const Testing::FolderInPlace preferences(data.Path() / "preferences.json");
    // The notification of the remote plan that gives 50 coins.
    options.openedNotification = 2;
    InEarlierRun([&] {
        Launch();
        driver->Until("[Popup] Error");
        EXPECT_EQ(log.Take("preferences.json"), 2);
        EXPECT_EQ(log.Take("error=STORAGE"), 1);
    });

    preferences.Restore();
    Start();
    // The 100 coins of the start plus the gift of 50, paid once though the option named the
    // reminder in both runs.
    EXPECT_EQ(CoinsHeld(), 150);
}

TEST_F(Reminders, ThoseSentWhileTheScheduleCannotBeReadTakeIdsThatItDoesNotHold) {
    InEarlierRun([&] {
        Start();
        driver->SetFocus(false);
    });
    const auto schedule = data.Path() / "notifications.json";
    const Testing::FolderInPlace unreadable(schedule);
    options.openedNotification = 2;
    Launch();
    driver->Until("[Popup] Error");
    EXPECT_EQ(log.Take("notifications.json"), 2);
    EXPECT_EQ(log.Take("error=STORAGE"), 1);
    // The player leaves, and the disk gives the schedule before the popup is closed.
    driver->SetFocus(false);
    unreadable.Restore();
    driver->Tap("Ok");
    driver->Wait(0.5);
    std::set<std::int64_t> ids;
    const auto saved = Engine::ParseJson(Engine::Files::Read(schedule).value())["entries"].AsList();
    for (const Engine::Value& entry : saved) {
        // The second part of the result is false for an id already in the set, which is how a
        // clash shows.
        EXPECT_TRUE(ids.insert(entry["id"].AsInteger()).second) << entry["id"].AsInteger();
    }
    EXPECT_GT(ids.size(), 1U);

    driver->SetFocus(true);
    driver->Until("[Screen] Home");
    driver->Wait(1);
    EXPECT_EQ(CoinsHeld(), 150);
}

} // namespace
} // namespace Zelto
