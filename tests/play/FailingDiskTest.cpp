/*
 * Makes the process's own writes fail by lowering its limit on file size, then checks what the
 * game saves, says and reports. Most tests begin with AnswerOneAndFailToSaveTheNext, which leaves
 * one answer on disk and a second in memory alone. FreeDisk then decides by its place whether the
 * second one is saved. Events that hang on a save must wait for it, and the tests count them
 * before and after.
 */
#include <map>

#include <sys/resource.h>

#include "framework/online/localization/LocalizationExtension.h"
#include "game/screens/widgets/counters/CountableResourceDisplayer.h"
#include "tests/support/JournalLines.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/AnalyticsEvents.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Answers.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Player.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Tools::GameState;

class FailingDiskTest : public GameTest {
protected:
    // The usual limit has to be read before a test changes it, as both FreeDisk and the destructor
    // go back to it.
    FailingDiskTest() {
        SetContent({WithQuestions(10, {.Id = 1})});
        getrlimit(RLIMIT_FSIZE, &usual);
    }
    /// So that a test which stops halfway leaves the next one a disk.
    ~FailingDiskTest() override { setrlimit(RLIMIT_FSIZE, &usual); }

    /// From now on, every write stops after a file's first few bytes.
    void FillDisk() const {
        // Lowers the soft limit alone. A process without special rights could not raise the hard
        // limit again, and FreeDisk would fail.
        const rlimit full{10, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    void FreeDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        // Also proves that the disk did refuse something since it was filled; otherwise a test
        // could pass without having met a failure.
        EXPECT_GT(log.Take("File too large"), 0);
    }

    // Exactly one popup and one line in the log: the failure may not be reported twice. Taking the
    // line lets a later failure be counted from 0 again.
    void DismissTheError() {
        driver->Until("[Popup] Error");
        driver->Wait(0.5);
        EXPECT_THAT(OpenPopups(), ElementsAre("Error"));
        EXPECT_EQ(TextOf("Body"), Talvek::Localization::Localize("error.SAVE_FAILED"));
        driver->Tap("Ok");
        driver->Wait(0.5);
        EXPECT_EQ(log.Take("SAVE_FAILED"), 1);
    }

    /// The counters save what they show when they are let go, a while after the answer that locked them, and the next
    /// question may come first. Only then is the disk filled, so that what fails is what the player does next.
    void GoOnAndFillDisk() {
        driver->Until("Continue");
        driver->Tap("Continue");
        ASSERT_TRUE(driver->RunUntil(Tools::IsQuestionOpen));
        ASSERT_TRUE(driver->RunUntil(AreCountersFree));
        FillDisk();
    }

    // Without a single counter in the scene this is true as well, so a caller should first have a
    // screen open that shows them.
    static bool AreCountersFree() {
        const auto counters = Engine::Scene::Current().Root().GetAllInChildren<Zelto::CountableResourceDisplayer>();
        return std::ranges::none_of(counters, &Zelto::CountableResourceDisplayer::IsLocked);
    }

    // Afterwards the game stands at 2 answers and 120 coins, the disk at 1 and 110, and the disk
    // is still full.
    void AnswerOneAndFailToSaveTheNext() {
        Start();
        events.Watch();
        Tools::Play(*driver, 1);
        GoOnAndFillDisk();
        Tools::Solve(*driver);
        DismissTheError();
    }

    static std::pair<int, int> CompletedAndCoins() { return {GameState::Read().completed.value(), CoinsHeld()}; }

    AnalyticsEvents events;

private:
    rlimit usual{};
};

TEST_F(FailingDiskTest, ThePreviousSaveSurvivesAndThePlayerIsToldOnce) {
    InEarlierRun([&] {
        AnswerOneAndFailToSaveTheNext();
        Tools::Play(*driver, 1);
        EXPECT_EQ(CompletedAndCoins(), std::pair(3, 130));
        // The game must end before the disk is freed, or its last save would succeed. In memory
        // there were three answers and 100 + 3 * 10 coins; the next start finds the one that was
        // saved.
        driver.reset();
        FreeDisk();
    });

    Start();
    EXPECT_EQ(CompletedAndCoins(), std::pair(1, 110));
}

TEST_F(FailingDiskTest, NothingIsLostWhenTheDiskIsBackBeforeTheGameEnds) {
    InEarlierRun([&] {
        AnswerOneAndFailToSaveTheNext();
        // Here the order is reversed: the disk is back while the game still runs, so the second
        // answer is saved by the time it ends.
        FreeDisk();
    });

    Start();
    EXPECT_EQ(CompletedAndCoins(), std::pair(2, 120));
}

// The answer played in between is saved, which ends the first trouble, so the next failure
// deserves a popup of its own. The miss costs one of the 5 lives although it could not be saved.
TEST_F(FailingDiskTest, ASecondFailureIsReportedAgain) {
    AnswerOneAndFailToSaveTheNext();
    FreeDisk();
    Tools::Play(*driver, 1);

    GoOnAndFillDisk();
    Tools::Miss(*driver);
    DismissTheError();
    FreeDisk();
    EXPECT_EQ(GameState::Read().lives, 4);
}

TEST_F(FailingDiskTest, AnAnswerIsReportedOnceItIsSaved) {
    const auto reported = [&] { return events.Named("question_answer_right").size(); };
    AnswerOneAndFailToSaveTheNext();
    driver->Until("Continue");
    driver->Tap("Continue");
    ASSERT_TRUE(driver->RunUntil(Tools::IsQuestionOpen));
    EXPECT_EQ(reported(), 1) << "The second answer was reported before it was saved.";

    FreeDisk();
    // Losing the focus makes the game save, and with that the waiting answer is reported without
    // another move by the player.
    driver->SetFocus(false);
    EXPECT_EQ(reported(), 2);
    driver->SetFocus(true);
    Tools::Play(*driver, 1);
    driver->Until("Continue");
    driver->Tap("Continue");
    EXPECT_EQ(reported(), 3);
    EXPECT_EQ(CompletedAndCoins(), std::pair(3, 130));
}

// The answer was saved before the disk filled up, so a later save that fails must neither hold
// back its event nor repeat it.
TEST_F(FailingDiskTest, AnAnswerIsReportedOnceItIsSavedWhateverWaitsAfterIt) {
    Start();
    events.Watch();
    Tools::Play(*driver, 1);
    driver->Until("Continue");
    // The counters save what they show while the reward panel waits, and the disk refuses that.
    FillDisk();
    ASSERT_TRUE(driver->RunUntil(AreCountersFree));
    DismissTheError();
    driver->Tap("Continue");
    EXPECT_EQ(events.Named("question_answer_right").size(), 1);
    FreeDisk();
}

TEST_F(FailingDiskTest, WhatWaitsForTheDiskKeepsTheConsentOfItsMaking) {
    // The events that each SDK records.
    const std::map<std::string, std::string> sdks{
        {"firebase", "event"}, {"gameanalytics", "design"}, {"social", "logAppEvent"}};
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    Launch();
    driver->Until("[Consent]");
    driver->Tap("AcceptAll");
    driver->Until("[Screen] Home");
    Tools::Play(*driver, 1);
    GoOnAndFillDisk();
    // Remembers how long each journal is, so that the comparison at the end looks just at what was
    // added since.
    std::map<std::string, std::size_t> recordedBefore;
    for (const auto& [sdk, call] : sdks) {
        recordedBefore[sdk] = JournalLines(sdk, call).size();
    }

    Tools::Solve(*driver);
    DismissTheError();
    driver->Tap("Continue");
    ASSERT_TRUE(driver->RunUntil(Tools::IsQuestionOpen));
    // The number of screens and popups on the way back is not fixed, so Escape is pressed until
    // the home screen shows.
    while (!driver->Shows("[Screen] Home")) {
        driver->Press(Engine::Key::Escape);
        driver->Wait(1);
    }
    // Opens and closes the settings once, and changes the consent in between if one is given. Both
    // the opening and the closing make an event.
    const auto settings = [&](const std::string& consent) {
        driver->Tap("Settings");
        driver->Wait(0.5);
        if (!consent.empty()) {
            driver->Tap("Consent");
            driver->Until("[Consent]");
            driver->Tap(consent);
            driver->Wait(0.5);
        }
        driver->Press(Engine::Key::Escape);
        driver->Wait(0.5);
    };
    // Refused, opened and closed twice, accepted.
    for (const char* consent : {"RejectAll", "", "", "AcceptAll"}) {
        settings(consent);
    }
    FreeDisk();
    Tools::Play(*driver, 1);
    driver->Until("Continue");
    driver->Tap("Continue");

    for (const auto& [sdk, call] : sdks) {
        const Engine::ValueList lines = JournalLines(sdk, call);
        std::vector<std::string> names;
        for (std::size_t index = recordedBefore[sdk]; index < lines.size(); ++index) {
            names.push_back(lines[index]["name"].ToString());
        }
        // Only what was made once the player accepted again: what was made before the refusal goes with it.
        EXPECT_THAT(names, Not(Contains("CMP_missing_some_permissions"))) << sdk;
        EXPECT_THAT(names, Not(Contains("Popup_Settings"))) << sdk;
        // The last visit opens the settings while consent is refused and closes them after it is
        // given, hence one closing without an opening. The one right answer below is that of the
        // last round; the one solved before the refusal is dropped.
        EXPECT_THAT(names, Contains("ClosePopup_Settings").Times(sdk == "social" ? 0 : 1)) << sdk;
        EXPECT_THAT(names, Contains("question_answer_right").Times(1)) << sdk;
    }
}

// There is no earlier save to fall back on, yet the game goes on in memory and saves once there is
// room.
TEST_F(FailingDiskTest, ANewPlayerCanStartOnAFullDisk) {
    FillDisk();
    Start();
    DismissTheError();
    Tools::Play(*driver, 1);
    FreeDisk();
    EXPECT_EQ(CompletedAndCoins(), std::pair(1, 110));
}

} // namespace
} // namespace Testing
