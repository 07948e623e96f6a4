/*
 * Runs the Firebase, GameAnalytics and AppsFlyer trackers on the desktop SDKs and compares what
 * each SDK wrote in its journal. A call goes to the TrackerManager, from there to the trackers
 * added to it, and, if the consent answers allow it, to an SDK, whose entries JournalLines reads
 * back. A test builds the managers, settles consent, adds trackers and lets a few frames pass
 * before it compares, because trackers hold their calls until they have started. Preferences and
 * journals outlive a Restart of the fixture, so the expected lists can span several launches.
 */
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <tuple>

#include "engine/system/storage/Folders.h"
#include "engine/system/storage/Saves.h"
#include "framework/core/analytics/TrackerManager.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "platform/Current.h"
#include "platform/IAdSdk.h"
#include "platform/IConsentPlatform.h"
#include "platform/analytics/IGameAnalyticsSdk.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/ads/ConsentDialog.h"
#include "services/analytics/AppsflyerTracker.h"
#include "services/analytics/FirebaseTracker.h"
#include "services/analytics/GameAnalyticsTracker.h"
#include "services/consent/AndroidGaidService.h"
#include "services/consent/IabConsentManager.h"
#include "services/consent/MaxIabConsentService.h"
#include "services/consent/MaxIdfaService.h"
#include "tests/support/Fixtures.h"
#include "tests/support/JournalLines.h"

namespace Talvek::Tracker {
namespace {

using Engine::WriteJson;
using Platform::Desktop::ConsentAnswers;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::JournalLines;
using testing::Not;

// Takes one member of every entry that the SDK journaled for this call, in journal order. The
// tests can therefore compare whole lists, which catches duplicates and a wrong order as well as
// absent entries.
std::vector<std::string> Column(const std::string& sdk, const std::string& call, const std::string& member = "name") {
    std::vector<std::string> texts;
    for (const Engine::Value& entry : JournalLines(sdk, call)) {
        texts.push_back(entry[member].ToString());
    }
    return texts;
}

// Purposes count from 1 and bits from 0, so AllBut(7) clears bit 6. The bits of the special
// features, which follow those of the purposes, stay set.
ConsentAnswers AllBut(int purpose) {
    return ConsentAnswers().set().reset(purpose - 1);
}

// Starts from a refusal of everything: Only({1, 7, 8, 10}) sets bits 0, 6, 7 and 9 and leaves the
// special features refused.
ConsentAnswers Only(std::initializer_list<int> purposes) {
    ConsentAnswers answers;
    for (const int purpose : purposes) {
        answers.set(purpose - 1);
    }
    return answers;
}

/// The back-ends over the desktop's SDKs, and under the real consent manager.
class BackEndsTest : public Testing::EngineTest {
public:
    BackEndsTest() { Restart(); }

    // Imitates a new launch over the same stored data. It hides the Restart of EngineTest, which a
    // test has to name in full when it wants the engine restarted too. Trackers added earlier are
    // gone afterwards and must be added again.
    void Restart() {
        Platform::Desktop::Install({});
        // The old consent manager was built over the tracker manager that emplace destroys, so it
        // has to go first.
        consent.reset();
        analytics.emplace(Persistence::PersistenceServices::SharedPreferencesPersistenceManager(),
                          std::make_shared<Utilities::ManagedTimeProvider>(), true);
        consent = Consent::IabConsentManager::IabConsentManagerBuilder()
                      .UseIabConsentService(std::make_shared<Consent::MaxIabConsentService>())
                      .UseIdfaService(std::make_shared<Consent::MaxIdfaService>())
                      .UseGaidService(std::make_shared<Consent::AndroidGaidService>("", false))
                      .UseTracker(*analytics)
                      .Build();
    }

    // Under the French locale that some tests set, a dialog then waits for Answer. Without that
    // locale consent settles with no dialog, and the trackers may record after these frames.
    void AskForConsent() {
        consent->HandleConsent([] {});
        Platform::Current<Platform::IAdSdk>().InitializeSdk({});
        Frames(3);
    }

    // Plays the player's part: finds the open dialog, raises the answers and closes it. The frames
    // before let the dialog appear, and those after let the answers take effect. If there is no
    // dialog, the assertion fails and leaves this function, but the calling test goes on.
    static void Answer(ConsentAnswers answers) {
        Frames(2);
        auto* dialog = Engine::Scene::Current().Root().GetInChildren<Platform::Desktop::ConsentDialog>();
        ASSERT_TRUE(dialog);
        dialog->OnAnswered.Raise(answers);
        dialog->Object().Destroy();
        dialog->OnClosed.Raise();
        Frames(2);
    }

    // Builds a tracker over the current managers and registers it. The reference stays valid
    // because the manager shares ownership of the tracker, so it must not be used after a Restart.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        const auto tracker = std::make_shared<T>(*analytics, consent.get(), std::forward<Args>(args)...);
        analytics->AddTracker(tracker);
        return *tracker;
    }

    // The flag decides where ad revenue comes from. With true, the ad SDK's own revenue signal
    // makes an "impression" entry and TrackAdRevenue adds no "ad" entry; with false,
    // TrackAdRevenue makes the "ad" entry.
    void AddGameAnalytics(bool isUsingILRD = true) {
        Add<GameAnalyticsTracker>(preferences, GameAnalyticsTrackerConfig{isUsingILRD}).Initialize();
    }

    // The key contains the word "secret", which the ad revenue test looks for in the log and in
    // the journals. An empty link id yields empty invite links, and debug keeps events from being
    // sent.
    AppsflyerTracker& AddAppsflyer(const std::string& oneLinkId = {}, bool debug = false) {
        AppsflyerTracker::Settings settings;
        settings.DevKey = "secret-key";
        settings.OneLinkId = oneLinkId;
        settings.Debug = debug;
        return Add<AppsflyerTracker>(settings, nullptr);
    }

    // Lists the SDKs that journaled the text, in the fixed order of the loop, which is why callers
    // may use ElementsAre. Events carry it as "name" and Crashlytics errors as "message", so both
    // members are compared.
    static std::vector<std::string> JournalsThatHave(const std::string& event) {
        std::vector<std::string> sdks;
        for (const char* sdk : {"firebase", "crashlytics", "gameanalytics", "appsflyer"}) {
            if (std::ranges::any_of(JournalLines(sdk), [&](const Engine::Value& entry) {
                    return entry["name"] == event || entry["message"] == event;
                })) {
                sdks.emplace_back(sdk);
            }
        }
        return sdks;
    }

    // Crashlytics records errors and not events, so one name is sent both ways to reach all four
    // journals.
    void Send(const std::string& name) {
        analytics->TrackEvent(name);
        analytics->TrackError(name);
    }

    // Shared with the GameAnalytics tracker, which keeps its user properties here. Restart leaves
    // it alone, so a second launch finds what the first one stored.
    std::shared_ptr<Persistence::IPersistenceManager> preferences =
        Persistence::PersistenceServices::SharedPreferencesPersistenceManager();
    // Declared before consent, so that it is destroyed after the consent manager that was built
    // over it.
    std::optional<TrackerManager> analytics;
    std::shared_ptr<Consent::IIabConsentManager> consent;
};

// An event tracked before the SDKs are up is kept and sent once they are. The journals run on over
// both launches: four entries from the first and three from the second, which finds the mark of
// the first launch in the preferences and does not report it again.
TEST_F(BackEndsTest, EarlyCallsFollowTheFirstLaunchWhichIsReportedOnce) {
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        AskForConsent();
        Add<FirebaseTracker>().Initialize([this] { analytics->TrackEvent("ready"); });
        AddGameAnalytics();
        analytics->TrackEvent("early");
        Wait(2);
    }

    // The timer event comes before "early" at Firebase but after it at GameAnalytics, so the order
    // holds within one journal and not between the two.
    EXPECT_THAT(Column("firebase", "event"), ElementsAre("first_launch", "init_firebase_timer", "early", "ready",
                                                         "init_firebase_timer", "early", "ready"));
    EXPECT_THAT(Column("gameanalytics", "design"), ElementsAre("first_launch", "early", "init_firebase_timer", "ready",
                                                               "early", "init_firebase_timer", "ready"));
    EXPECT_THAT(Column("firebase", "userProperty", "value"), ElementsAre("1741773600", "1741773600"));
}

TEST_F(BackEndsTest, TheFirstLaunchIsReportedByTheRunThatWritesItsMark) {
    // The first run ends while the disk refuses the marks.
    const auto draft = Engine::Folders::Data() / "preferences.json.tmp";
    // A directory under the name of the draft file makes each write of the preferences fail,
    // because the draft cannot be opened.
    std::filesystem::create_directory(draft);
    for (int launch = 0; launch < 3; ++launch) {
        // Ends the whole run, not just the managers. The draft directory is still in the way at
        // that point, so the first run cannot write its marks late.
        EngineTest::Restart();
        if (launch == 1) {
            std::filesystem::remove(draft);
        }
        // The manager from before belongs to the engine run that has just ended, so the new run
        // fetches its own.
        preferences = Persistence::PersistenceServices::SharedPreferencesPersistenceManager();
        Restart();
        AskForConsent();
        Add<FirebaseTracker>().Initialize();
        AddGameAnalytics();
        Wait(2);
        if (launch == 0) {
            EXPECT_THAT(JournalsThatHave("first_launch"), IsEmpty()) << "It was sent before its mark was written.";
            EXPECT_GT(log.Take("has to wait"), 0);
        }
    }
    // Counted over three runs: the first cannot write the mark and sends nothing, the second
    // writes it and reports, and the third finds it.
    EXPECT_THAT(Column("firebase", "event"), Contains("first_launch").Times(1));
    EXPECT_THAT(Column("gameanalytics", "design"), Contains("first_launch").Times(1));
}

// The name has 45 characters. Firebase gets 40 of them with slashes turned into underscores, while
// AppsFlyer gets the name unchanged.
TEST_F(BackEndsTest, NamesAndValuesAreNarrowedForEachSdk) {
    AskForConsent();
    Add<FirebaseTracker>();
    AddGameAnalytics();
    AddAppsflyer();
    Frames(2);

    const std::string name = "a/b/" + std::string(41, 'c');
    analytics->TrackEvent(name, {{"my text", "Crème brûlée!"}, {"count", 3}, {"none", {}}, {"flag", true}});
    // Firebase and GameAnalytics get the same narrowed values: accents and the exclamation mark
    // go, the space in a value becomes an underscore, 3 becomes 3.0, true becomes "True" and the
    // null is dropped. The space in the key stays. AppsFlyer instead turns every value into text,
    // with the null as an empty one.
    const std::string narrow = R"({"my text":"Creme_brulee","count":3.0,"flag":"True"})";
    EXPECT_EQ(Column("firebase", "event").back(), "a_b_" + std::string(36, 'c'));
    EXPECT_EQ(Column("firebase", "event", "parameters").back(), narrow);
    EXPECT_EQ(Column("gameanalytics", "design", "fields").back(), narrow);
    EXPECT_THAT(Column("appsflyer", "event"), ElementsAre(name));
    EXPECT_EQ(Column("appsflyer", "event", "values").back(),
              R"({"my text":"Crème brûlée!","count":"3","none":"","flag":"True"})");

    // A text of 150 characters reaches Firebase cut to 100.
    analytics->TrackPageview("page", {{"long", std::string(150, 'x')}});
    EXPECT_EQ(JournalLines("firebase").back()["parameters"]["long"].AsString().size(), 100);
}

// One ad is announced twice, by the ad SDK's signal and by TrackAdRevenue. GameAnalytics must
// journal it from one of them, so it has a single "impression" and no "ad".
TEST_F(BackEndsTest, AdRevenueReachesEachSdkOnce) {
    AskForConsent();
    Add<FirebaseTracker>();
    AddGameAnalytics();
    AddAppsflyer();
    Frames(2);

    Platform::AdInfo ad;
    ad.placement = "hint";
    Platform::Current<Platform::IAdSdk>().Rewarded().OnRevenuePaid.Raise("secret-unit", ad);
    analytics->TrackAdRevenue(0.0012345, "hint", "REWARDED", "USD", {{"network", "house"}});

    EXPECT_EQ(Column("firebase", "event").back(), "ad_impression");
    EXPECT_EQ(Column("firebase", "event", "parameters").back(), R"({"network":"house"})");
    EXPECT_THAT(Column("gameanalytics", "impression", "placement"), ElementsAre("hint"));
    EXPECT_THAT(JournalLines("gameanalytics", "ad"), IsEmpty());
    // AppsFlyer gets the revenue as text, with 0.0012345 shortened to 0.00123.
    EXPECT_THAT(Column("appsflyer", "event", "values"),
                ElementsAre(R"({"af_revenue":"0.00123","tv_ad_placement":"hint","tv_ad_format":"REWARDED",)"
                            R"("af_currency":"USD","af_quantity":"1"})"));

    // Gives Crashlytics an entry too, so that the search for "secret" below has something to look
    // through in every journal. The word would come from the ad unit or from the AppsFlyer key.
    analytics->TrackError("failure");
    EXPECT_FALSE(log.Contains("secret"));
    for (const char* sdk : {"firebase", "crashlytics", "gameanalytics", "appsflyer"}) {
        EXPECT_THAT(WriteJson(JournalLines(sdk)), Not(testing::HasSubstr("secret"))) << sdk;
    }
}

// The first run never asks for consent, so its property can reach the SDK only through the
// preferences. The single design entry carries both the stored APP_ENV and the level set in the
// second run.
TEST_F(BackEndsTest, GameAnalyticsKeepsUserPropertiesForTheNextRun) {
    AddGameAnalytics();
    analytics->TrackUserProperty("APP_ENV", "PROD");

    Restart();
    AskForConsent();
    AddGameAnalytics(false);
    analytics->TrackUserProperty("level", 4);
    analytics->TrackAdRevenue(1, "next", "INTER", "USD", {});
    Frames(2);

    EXPECT_THAT(Column("gameanalytics", "design", "fields"), ElementsAre(R"({"APP_ENV":"PROD","level":4})"));
    EXPECT_THAT(Column("gameanalytics", "ad", "type"), ElementsAre("interstitial"));
}

// The user id is set before the frames in which Firebase starts, and still has to be part of the
// later report. The log line is written by the engine's own log and not handed to the tracker.
TEST_F(BackEndsTest, AnErrorIsReportedWithTheLogThatLedToIt) {
    AskForConsent();
    Add<FirebaseTracker>();
    analytics->TrackUserId("player");
    Frames(2);
    Engine::Log::Info("a clue");
    analytics->TrackError("failure");

    const auto report = JournalLines("crashlytics").at(0);
    EXPECT_EQ(report["userId"].AsString(), "player");
    EXPECT_THAT(report["log"].AsList(), Contains(Engine::Value("a clue")));
}

TEST_F(BackEndsTest, ARefusalStopsWhatDependsOnItEvenWhatWasSentBefore) {
    // This locale places the player where consent must be asked for. It has to be set before
    // AskForConsent, which decides on the dialog.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    Add<FirebaseTracker>();
    AddGameAnalytics();
    Send("buffered");
    AskForConsent();
    Send("undecided");
    // While the question is open nothing may be journaled, not even by creating the folder.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "journal"));

    // Without purpose 7 Crashlytics may still record, so it gets the errors that were held back,
    // while the held events are dropped for good: the full acceptance below does not bring them
    // back.
    Answer(AllBut(7));
    AddAppsflyer();
    Send("refused");
    consent->EditConsent();
    Answer(ConsentAnswers().set());
    Send("granted");
    consent->EditConsent();
    // Purpose 10 is one that Crashlytics needs as well, so nothing at all records from here on.
    Answer(AllBut(10));
    Send("withdrawn");

    for (const char* event : {"buffered", "undecided", "refused"}) {
        EXPECT_THAT(JournalsThatHave(event), ElementsAre("crashlytics")) << event;
    }
    EXPECT_THAT(JournalsThatHave("granted"), testing::SizeIs(4));
    // The first launch was held when the refusal came, and a later acceptance does not make up for
    // it.
    EXPECT_THAT(JournalsThatHave("first_launch"), IsEmpty());
    EXPECT_THAT(JournalsThatHave("withdrawn"), IsEmpty());
}

TEST_F(BackEndsTest, TheEventsOfAnEditReachOnlyTheSdksThatItsAnswersLetRecord) {
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    AskForConsent();
    // None of the SDKs needs purpose 2, so all may record from the start. After a full acceptance
    // here, the event that the last check looks for could already be in the journals.
    Answer(AllBut(2));
    Add<FirebaseTracker>();
    AddGameAnalytics();
    AddAppsflyer();
    Frames(2);

    // What the settings popup asks for, and then Reject all.
    consent->EditConsent();
    // The edit itself causes an event, and the new answers already apply to it, although the SDKs
    // were recording until then.
    Answer({});
    EXPECT_THAT(JournalsThatHave("CMP_missing_some_permissions"), IsEmpty());

    consent->EditConsent();
    Answer(ConsentAnswers().set());
    EXPECT_THAT(JournalsThatHave("CMP_all_purpose_accepted"), ElementsAre("firebase", "gameanalytics", "appsflyer"));
}

TEST_F(BackEndsTest, WhatWaitsForTheDiskReachesEachSdkUnderTheConsentOfItsMaking) {
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    AskForConsent();
    Answer(ConsentAnswers().set());
    Add<FirebaseTracker>();
    AddGameAnalytics();
    AddAppsflyer();
    Frames(2);
    const auto blocked = Engine::Folders::Data() / "progress.json";
    // The directory takes the place of the draft file, so the save below fails and waits. A
    // waiting save holds the analytics events back, even though it has nothing to do with them.
    std::filesystem::create_directory(blocked.string() + ".tmp");
    Engine::Saves::Write(blocked, "{}");
    EXPECT_GT(log.Take("has to wait"), 0);

    // Made under full consent and still held when the refusal comes, so it is dropped. Accepting
    // again before the disk recovers does not revive it.
    analytics->TrackEvent("before the refusal");
    consent->EditConsent();
    Answer({});
    analytics->TrackEvent("while refused");
    consent->EditConsent();
    Answer(ConsentAnswers().set());
    analytics->TrackEvent("once accepted again");
    // The obstacle goes before Retry, which would otherwise fail again and keep the events
    // waiting.
    std::filesystem::remove(blocked.string() + ".tmp");
    Engine::Saves::Retry();

    EXPECT_THAT(JournalsThatHave("before the refusal"), IsEmpty());
    EXPECT_THAT(JournalsThatHave("while refused"), IsEmpty());
    EXPECT_THAT(JournalsThatHave("once accepted again"), ElementsAre("firebase", "gameanalytics", "appsflyer"));
}

/// Where and when the player gives the answers.
enum class Moment { AtTheStartInTheGdpr, InTheSettingsOutsideTheGdpr, InTheSettingsAfterAcceptingAll };

// Endings for the names of the parameterized tests. The lookup uses at(), which throws for a
// Moment that has no entry here.
const std::map<Moment, std::string> MomentNames{{Moment::AtTheStartInTheGdpr, "AtTheStart"},
                                                {Moment::InTheSettingsOutsideTheGdpr, "InTheSettingsOutside"},
                                                {Moment::InTheSettingsAfterAcceptingAll, "InTheSettingsAfterAll"}};

// One row of the consent table. The SDKs in recording must stand in the order that
// JournalsThatHave returns, since the two lists are compared element by element.
struct AnswersCase {
    std::string name;
    ConsentAnswers answers;
    std::vector<std::string> recording;
};

// Without purpose 1, 7 or 8 just Crashlytics goes on, and without purpose 10 none does. The row
// with 1, 7, 8 and 10 shows that these four are enough for every SDK. Special features take the
// bits after the purposes, so the first of them has the index PurposeCount.
const std::vector<AnswersCase> AnswersCases{
    {"All", ConsentAnswers().set(), {"firebase", "crashlytics", "gameanalytics", "appsflyer"}},
    {"None", {}, {}},
    {"AllBut1", AllBut(1), {"crashlytics"}},
    {"AllBut7", AllBut(7), {"crashlytics"}},
    {"AllBut8", AllBut(8), {"crashlytics"}},
    {"AllBut10", AllBut(10), {}},
    {"Only2", ConsentAnswers().set(2 - 1), {}},
    {"OnlyFeature1", ConsentAnswers().set(Platform::IConsentPlatform::PurposeCount), {}},
    // A special feature is nobody's purpose, and the analytics ones are all that the attribution SDK declares.
    {"EveryPurposeNoFeature",
     Only({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
     {"firebase", "crashlytics", "gameanalytics", "appsflyer"}},
    {"Only1And7And8And10", Only({1, 7, 8, 10}), {"firebase", "crashlytics", "gameanalytics", "appsflyer"}},
};

class ConsentAnswersTest : public BackEndsTest, public testing::WithParamInterface<std::tuple<AnswersCase, Moment>> {};

// Answers given at the start are in force before the trackers exist. Answers given in the settings
// meet trackers that already record, which "before" proves, so those cases also show that an edit
// stops running SDKs.
TEST_P(ConsentAnswersTest, OnlyTheSdksWhosePurposesAreAllAcceptedRecord) {
    const auto& [row, moment] = GetParam();
    if (moment != Moment::InTheSettingsOutsideTheGdpr) {
        setenv("LC_ALL", "fr_FR.UTF-8", 1);
    }
    AskForConsent();
    // Outside the GDPR no dialog opens at the start, and Answer would fail for want of one.
    if (moment != Moment::InTheSettingsOutsideTheGdpr) {
        Answer(moment == Moment::AtTheStartInTheGdpr ? row.answers : ConsentAnswers().set());
    }
    // In the order of the start.
    Add<FirebaseTracker>();
    AddGameAnalytics();
    AddAppsflyer();
    Frames(2);
    if (moment != Moment::AtTheStartInTheGdpr) {
        Send("before");
        EXPECT_THAT(JournalsThatHave("before"), testing::SizeIs(4));
        // What the settings popup asks for.
        consent->EditConsent();
        Answer(row.answers);
    }
    Send("after");

    EXPECT_THAT(JournalsThatHave("after"), testing::ElementsAreArray(row.recording));
}

// Ten rows at three moments make thirty tests, with names such as AllBut7AtTheStart. Row names
// must stay unique and free of spaces, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    , ConsentAnswersTest,
    testing::Combine(testing::ValuesIn(AnswersCases),
                     testing::Values(Moment::AtTheStartInTheGdpr, Moment::InTheSettingsOutsideTheGdpr,
                                     Moment::InTheSettingsAfterAcceptingAll)),
    [](const auto& info) { return std::get<0>(info.param).name + MomentNames.at(std::get<1>(info.param)); });

TEST_F(BackEndsTest, AFailedStartCallsBackAndKeepsTheCallsForTheNextTry) {
    AskForConsent();
    auto& tracker = Add<GameAnalyticsTracker>(preferences, GameAnalyticsTrackerConfig());
    int callbacks = 0;
    tracker.Initialize([&] { ++callbacks; });
    analytics->TrackEvent("kept");

    // Reports a failure by hand before any frame has run, so the desktop SDK's own success arrives
    // later, within the two frames below.
    Platform::Current<Platform::IGameAnalyticsSdk>().OnInitialize.Raise(false);
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(JournalLines("gameanalytics"), IsEmpty());

    Frames(2);
    // The failure has used up the callback, so the later success sends the kept events without
    // calling it again.
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(Column("gameanalytics", "design"), ElementsAre("first_launch", "kept"));
}

// Without a link id the callback still comes, with an empty link. With one, the parameters are
// escaped into the query, so "a b" becomes a%20b. Both trackers are in debug, and neither sends
// the event.
TEST_F(BackEndsTest, AppsflyerMakesInviteLinksFromItsTemplateAndSendsNoEventInDebug) {
    AskForConsent();
    std::vector<std::string> links;
    for (const char* oneLinkId : {"", "abc"}) {
        AddAppsflyer(oneLinkId, true).GenerateInviteLink({{"from", "a b"}}, [&](const auto& link) {
            links.push_back(link);
        });
        Frames(2);
    }
    analytics->TrackEvent("event");

    EXPECT_THAT(links, ElementsAre("", "brindlemoor://invite/abc?from=a%20b"));
    EXPECT_THAT(JournalLines("appsflyer", "event"), IsEmpty());
}

} // namespace
} // namespace Talvek::Tracker
