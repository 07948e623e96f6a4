/*
 * Drives a RemoteConfigManager through lookups, first fetches, retries, time-outs and refreshes,
 * without real waiting. Lookups use sources with fixed values, while the fetch tests use a
 * scripted source that counts its fetches and answers when told to. The fixture owns the clock and
 * the tick provider that the manager is built on, so a test moves the time and then ticks to let
 * the manager notice. Each outcome passed to the Initialize callback is collected in one list,
 * whose length shows that no outcome came twice.
 */
#include "framework/online/config/RemoteConfigManager.h"

#include "framework/core/providers/TickProvider.h"
#include "framework/core/providers/TimeProvider.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RemoteValues.h"

namespace Talvek::RemoteConfig {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// A source without values whose fetch stays open until a test calls Answer(), unless
// immediateAnswer is set; then the answer is raised before Fetch() has returned to its caller.
class ScriptedSource : public IFetchableRemoteConfigSource {
public:
    [[nodiscard]] std::optional<std::string> TryGetValue(const std::string& /*key*/) const override { return {}; }
    [[nodiscard]] ConfigValues GetValues() const override { return {}; }
    [[nodiscard]] bool IsMandatory() const override { return mandatory; }
    [[nodiscard]] bool AutoFetching() const override { return true; }
    [[nodiscard]] float FetchInterval() const override { return interval; }
    void SetFetchInterval(float seconds) override { interval = seconds; }

    void Fetch() override {
        ++fetches;
        if (immediateAnswer) {
            Answer(*immediateAnswer);
        }
    }

    void Answer(bool success) { OnFetched.Raise(*this, success); }

    bool mandatory = true;
    float interval = 3800;
    std::optional<bool> immediateAnswer;
    int fetches = 0;
};

class RemoteConfigManagerTest : public Testing::EngineTest {
public:
    void Add(ConfigValues values, bool isPriorityHigh = false) {
        manager.AddSource(std::make_shared<Testing::RemoteValues>(std::move(values)), isPriorityHigh);
    }

    void Initialize() {
        manager.Initialize([this](bool success) { results.push_back(success); }, 10);
    }

    // The clock has to move before the tick, since the tick is what makes the manager look at the
    // time.
    void Pass(Engine::TimeSpan span) {
        clock->Add(span);
        ticks.FakeTick();
    }

    // The clock and the ticks must stay declared above the manager: members are built in this
    // order, and its constructor takes both.
    std::shared_ptr<Utilities::FakeTimeProvider> clock = std::make_shared<Utilities::FakeTimeProvider>(StartTime());
    Utilities::FakeTickProvider ticks;
    RemoteConfigManager manager{clock, ticks};
    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
    std::vector<bool> results;
};

TEST_F(RemoteConfigManagerTest, TheFirstSourceWithAValueWins) {
    Add({{"a", "first"}, {"b", "first"}, {"c", ""}});
    Add({{"a", "second"}, {"c", "second"}, {"other", ""}});
    Add({{"b", "urgent"}}, true);

    EXPECT_EQ(manager.GetValue("a"), "first");
    EXPECT_EQ(manager.GetValue("b"), "urgent");
    // An empty value does not count as found, so the search goes on to the second source.
    EXPECT_EQ(manager.GetValue("c"), "second");
    EXPECT_EQ(manager.GetValue("other", "default"), "default");
    // The full listing differs from GetValue(): the first source that has the key decides even
    // with an empty value, so "c" is "" here and "second" above.
    EXPECT_EQ(manager.GetAllValuesJson(), R"({"a":"first","b":"urgent","c":"","other":""})");
    EXPECT_EQ(manager.GetAllValues("b"), (ConfigValues{{"b", "urgent"}}));
}

TEST_F(RemoteConfigManagerTest, AValueThatDoesNotFitIsReportedAndGivesTheDefault) {
    Add({{"number", "12"}, {"broken", "12a"}, {"flag", "true"}, {"word", "yes"}, {"list", "[1,2]"}, {"huge", "1e40"}});
    std::vector<const std::type_info*> failed;
    manager.OnRemoteConfigDeserializationFailed.Connect(
        [&](const auto&, const auto& type) { failed.push_back(&type); });

    EXPECT_EQ(manager.GetValue("number", 5), 12);
    EXPECT_TRUE(manager.GetValue("flag", false));
    EXPECT_THAT(manager.GetValue<std::vector<int>>("list"), ElementsAre(1, 2));
    EXPECT_EQ(manager.GetValue("absent", 5), 5);
    // A missing key gives the default without raising the event; only a value that is there and
    // cannot be read does.
    EXPECT_THAT(failed, IsEmpty());

    EXPECT_EQ(manager.GetValue("broken", 5), 5);
    // 1e40 is a valid number, but far outside the range of an int, so it fails like "12a".
    EXPECT_EQ(manager.GetValue("huge", 5), 5);
    EXPECT_FALSE(manager.GetValue("word", false));
    EXPECT_THAT(failed, ElementsAre(&typeid(int), &typeid(int), &typeid(bool)));
    EXPECT_EQ(log.Take("Deserialization failed"), 3);
}

TEST_F(RemoteConfigManagerTest, AValueWhoseValuesWouldTakeFarMoreThanItsTextIsReportedAndGivesTheDefault) {
    // 2 MB of small numbers, whose tree would take some 90 MB.
    std::string padded = "[0";
    for (int number = 0; number < 1'000'000; ++number) {
        padded += ",0";
    }
    // The text is now 2 + 1,000,000 * 2 + 1 = 2,000,003 bytes long.
    padded += ']';
    Add({{"padded", padded}, {"list", "[1,2]"}});

    EXPECT_THAT(manager.GetValue<std::vector<int>>("padded"), IsEmpty());
    EXPECT_EQ(log.Take("Deserialization failed"), 1);
    // The refusal concerns that one value: its neighbour in the same source can still be read.
    EXPECT_THAT(manager.GetValue<std::vector<int>>("list"), ElementsAre(1, 2));
}

TEST_F(RemoteConfigManagerTest, NothingIsAwaitedWithoutAMandatorySource) {
    Initialize();
    // Without sources the callback still gets true at once, but the manager does not count as
    // initialized.
    EXPECT_EQ(log.Take("You must add at least one remote config source"), 1);
    EXPECT_FALSE(manager.IsInitialized());

    source->mandatory = false;
    manager.AddSource(source);
    Initialize();
    source->Answer(false);

    // One true came from each Initialize(); the failed answer of the optional source added no
    // result, and no second fetch either.
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(source->fetches, 1);
}

TEST_F(RemoteConfigManagerTest, AMandatorySourceIsFetchedAgainAtOnceUntilItsFirstSuccess) {
    manager.AddSource(source);
    Initialize();
    source->Answer(false);
    source->Answer(false);
    // One fetch from Initialize() and one more after each of the two failures.
    EXPECT_EQ(source->fetches, 3);
    EXPECT_THAT(results, IsEmpty());

    source->Answer(true);
    source->Answer(false);
    // Once a fetch has succeeded, a later failure is no longer retried at once.
    EXPECT_EQ(source->fetches, 3);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(RemoteConfigManagerTest, ASourceThatFailsInsideFetchIsAskedOnceAFrame) {
    source->immediateAnswer = false;
    manager.AddSource(source);
    Initialize();
    Frames(5);
    // One fetch in Initialize() and one in each of the 5 frames. Retrying at once would never end
    // here, as each Fetch() fails before it returns.
    EXPECT_EQ(source->fetches, 6);

    source->immediateAnswer = true;
    Frames(5);
    // The first of these frames fetches with success, and the other four have nothing left to
    // retry: 6 + 1 = 7.
    EXPECT_EQ(source->fetches, 7);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(RemoteConfigManagerTest, InitializationGoesOnAfterATimeOut) {
    int inits = 0;
    manager.OnInit.Connect([&] { ++inits; });
    manager.AddSource(source);
    Initialize();
    Pass(9s);
    EXPECT_THAT(results, IsEmpty());
    Pass(1s);
    // The limit of 10 seconds is reached at 9 + 1, and the callback hears false.
    EXPECT_THAT(results, ElementsAre(false));

    // The first fetch is still unanswered, and this call waits for it instead of starting another,
    // so the count below stays at 1.
    Initialize();
    Pass(9s);
    source->Answer(true);
    // This goes far past the second limit: a time-out that was still armed after the success would
    // add another false.
    Pass(1min);

    EXPECT_THAT(results, ElementsAre(false, true));
    // OnInit is raised for the success only, not for the time-out.
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(source->fetches, 1);
}

TEST_F(RemoteConfigManagerTest, ASourceIsFetchedAgainAtItsInterval) {
    source->immediateAnswer = true;
    manager.AddSource(source);
    Initialize();
    Pass(3799s);
    EXPECT_EQ(source->fetches, 1);
    Pass(1s);
    // At 3801 seconds nothing more is due, because the interval of 3800 starts again with the
    // second fetch.
    Pass(1s);
    EXPECT_EQ(source->fetches, 2);

    manager.SetFetchInterval(*source, 60);
    Pass(60s);
    EXPECT_EQ(source->fetches, 3);
}

TEST_F(RemoteConfigManagerTest, KeepsItsClockAndGoesOnWithoutItsTickProvider) {
    // Held in an optional so that it can be destroyed while the manager lives on. The clock has no
    // owner here but the manager.
    std::optional<Utilities::FakeTickProvider> shortLived(std::in_place);
    RemoteConfigManager alone(std::make_shared<Utilities::FakeTimeProvider>(StartTime()), *shortLived);
    shortLived.reset();
    alone.AddSource(source);
    alone.Initialize([this](bool success) { results.push_back(success); }, 10);
    source->Answer(true);

    // The manager must notice that the provider is gone; the answer of the source still completes
    // the initialization without a tick.
    EXPECT_FALSE(alone.TickProvider());
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(source->fetches, 1);
}

} // namespace
} // namespace Talvek::RemoteConfig
