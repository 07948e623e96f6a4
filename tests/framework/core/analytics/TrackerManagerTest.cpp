/*
 * Feeds analytics calls to a manager and checks which of them reach its back ends, in which order
 * and with what values. The back ends write into one shared list, so the order between them shows
 * as well. Several tests hold calls back with an open batch or a blocked disk write and then
 * release them. Others build a second manager over a fresh store to stand for the next run of the
 * game.
 */
#include "framework/core/analytics/TrackerManager.h"

#include "engine/system/storage/Folders.h"
#include "engine/system/storage/Preferences.h"
#include "engine/system/storage/Saves.h"
#include "framework/core/analytics/FakeTracker.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "tests/support/Fixtures.h"

namespace Talvek::Tracker {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Writes each call as one line of text, prefixed with its id, into a list that the test owns. The
// list is held by reference and has to outlive the recorder.
class Recorder : public Utilities::FakeTracker {
public:
    Recorder(std::string id, std::vector<std::string>& calls) : id(std::move(id)), calls(calls) {}

    void TrackEvent(const std::string& name, const Engine::ValueMap& /*parameters*/) override { Note(name); }
    [[nodiscard]] std::uint64_t ConsentTerm() const override { return term; }
    void TrackUserProperty(const std::string& name, const Engine::Value& value) override {
        Note(name + "=" + Engine::WriteJson(value));
    }
    float TrackTimer(const std::string& name, float time) override {
        Note(fmt::format("{} {}", name, time));
        // Differs from any time the tests expect, so a manager that handed on a back end's answer
        // would be noticed.
        return -1;
    }

private:
    void Note(const std::string& call) { calls.push_back(id + call); }

    std::string id;
    std::vector<std::string>& calls;

public:
    /// The consent answers applied so far.
    std::uint64_t term = 0;
};

class TrackerManagerTest : public Testing::EngineTest {
public:
    TrackerManagerTest() { manager.AddTracker(recorder); }

    // Declared before the recorder, which refers to it, and before the manager, which takes the
    // clock. Members are built in this order.
    std::vector<std::string> calls;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>("", calls);
    std::shared_ptr<Utilities::FakeTimeProvider> clock = std::make_shared<Utilities::FakeTimeProvider>(StartTime());
    TrackerManager manager{Persistence::PersistenceServices::SharedPreferencesPersistenceManager(), clock, true};
};

TEST_F(TrackerManagerTest, LogsEachNamedCallAndHandsItToEachBackEndOnceInOrder) {
    manager.AddTracker(std::make_shared<Recorder>("second ", calls));
    // Adding the same back end again has no effect: "won" arrives from it once.
    manager.AddTracker(recorder);
    manager.TrackEvent("");
    manager.TrackEvent("won", {{"level", 2}});
    // The recorder does not note ad revenue, so only the log shows it, with the amount rounded
    // from 0.0123456 to 0.01235.
    manager.TrackAdRevenue(0.0123456, "home", "banner", "USD", {});

    EXPECT_THAT(calls, ElementsAre("won", "second won"));
    EXPECT_EQ(manager.GetTracker<Recorder>(), recorder);
    EXPECT_TRUE(log.Contains(R"(TrackerManager - TrackEvent() won parameters={"level":2})"));
    EXPECT_TRUE(log.Contains("TrackerManager - TrackAdRevenue() +0.01235 USD (home/banner)"));
}

TEST_F(TrackerManagerTest, ACallThatWaitsForAChangeReachesOnlyTheBackEndsOfItsMoment) {
    {
        // While the batch is open, events wait. The end of this scope releases them, and "held"
        // goes only to the back end that was there when it was tracked.
        const Engine::Saves::Batch change;
        manager.TrackEvent("held");
        manager.AddTracker(std::make_shared<Recorder>("later ", calls));
        EXPECT_THAT(calls, testing::IsEmpty());
    }
    manager.TrackEvent("next");
    EXPECT_THAT(calls, ElementsAre("held", "next", "later next"));
}

TEST_F(TrackerManagerTest, ACallThatWaitsForTheDiskKeepsTheConsentOfItsMoment) {
    const auto blocked = Engine::Folders::Data() / "progress.json";
    // A directory in the place of the draft file makes the write fail, so the save stays pending
    // and later events wait behind it.
    std::filesystem::create_directory(blocked.string() + ".tmp");
    Engine::Saves::Write(blocked, "{}");
    EXPECT_EQ(log.Take("has to wait"), 1);

    manager.TrackEvent("before the refusal");
    // The three events are tracked under terms 0, 1 and 2. When Retry releases them the term is 2,
    // so the first two are dropped and only the last one is delivered.
    recorder->term = 1;
    manager.TrackEvent("while refused");
    recorder->term = 2;
    manager.TrackEvent("once accepted again");
    std::filesystem::remove(blocked.string() + ".tmp");
    Engine::Saves::Retry();
    EXPECT_THAT(calls, ElementsAre("once accepted again"));
}

TEST_F(TrackerManagerTest, SendsAUserPropertyOnlyWhenItsTextChanges) {
    // The comparison uses the text and not the type: the string "1" after the number 1 is no
    // change. The first empty text is sent, since nothing was sent before it.
    for (const Engine::Value& value : Engine::ValueList{"", "", 1, "1", "Y"}) {
        manager.TrackUserProperty("p", value);
    }
    EXPECT_THAT(calls, ElementsAre(R"(p="")", "p=1", R"(p="Y")"));
}

TEST_F(TrackerManagerTest, ARunningTimerReplacesTheCallersTimeOnce) {
    manager.StartTimer("load");
    clock->Add(5s);
    // Starting a running timer again sets it back to zero, so the result is 1.5 s and not 6.5 s.
    manager.StartTimer("load");
    clock->Add(1500ms);
    EXPECT_EQ(manager.TrackTimer("load", 9), 1.5F);
    // The call before used the timer up, so the caller's own 9 goes through.
    manager.TrackTimer("load", 9);
    manager.StartTimer("load");
    manager.CancelTimer("load");
    manager.TrackTimer("load", 7);

    EXPECT_THAT(calls, ElementsAre("load 1.5", "load 9", "load 7"));
}

TEST_F(TrackerManagerTest, AOnceOnlyEventStaysSentAfterARestart) {
    manager.TrackEventOnce("first");
    // A new store has to read the mark from the preferences, as the next run would, instead of
    // finding it in the memory of the shared one.
    const auto freshStore = Persistence::PersistenceServices::CreatePreferencesPersistenceManager();
    TrackerManager restarted(freshStore, clock, false);
    restarted.AddTracker(recorder);
    restarted.TrackEventOnce("first");

    EXPECT_THAT(calls, ElementsAre("first"));
    // The value is stored as JSON, so the quotes are part of it.
    EXPECT_EQ(Engine::Preferences::GetString("__track_first_once__"), R"("1")");
}

TEST_F(TrackerManagerTest, AOnceOnlyEventIsSentByTheRunThatWritesItsMark) {
    const auto draft = Engine::Folders::Data() / "preferences.json.tmp";
    // Blocks the draft of the preferences, so the mark cannot be written and the event has to wait
    // for it.
    std::filesystem::create_directory(draft);
    manager.TrackEventOnce("first");
    EXPECT_THAT(calls, testing::IsEmpty()) << "It was sent before its mark was written.";
    EXPECT_EQ(log.Take("has to wait"), 1);
    Restart();

    std::filesystem::remove(draft);
    // The first round writes the mark and sends the event. The second finds the mark and sends
    // nothing.
    for (int run = 0; run < 2; ++run) {
        TrackerManager restarted(Persistence::PersistenceServices::CreatePreferencesPersistenceManager(), clock, false);
        restarted.AddTracker(recorder);
        restarted.TrackEventOnce("first");
        Restart();
    }
    EXPECT_THAT(calls, ElementsAre("first"));
}

TEST_F(TrackerManagerTest, ErrorCodesNeverChange) {
    EXPECT_EQ(manager.GetErrorCode(""), "");
    // The hash of "a" is E40C292C, which is negative.
    EXPECT_EQ(manager.GetErrorCode("a"), "1BF3D");
}

} // namespace
} // namespace Talvek::Tracker
