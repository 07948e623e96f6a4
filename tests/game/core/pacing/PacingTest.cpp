/*
 * Checks when a question comes after an interstitial, which ad format is chosen and what is
 * reported about ads. Most tests tune the counts and the interval, launch with ads loaded, and
 * then display questions through the gate while moving the wall clock by hand. The gate's counters
 * outlive a launch, so several tests launch twice to see what is carried over. Reports are read
 * back from the tracker spy.
 */
#include "engine/system/storage/Preferences.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/Services.h"
#include "game/core/pacing/MaxAdsEventTrackerV2.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/ads/DesktopAdSdk.h"
#include "tests/game/core/RulesTest.h"
#include "tests/support/RemoteValues.h"

namespace Zelto {
namespace {

using namespace std::chrono_literals;
using Engine::WallClock::Advance;
using Platform::Desktop::DesktopAdSdk;
using Talvek::Persistence::PersistenceServices::PreferencesPersistenceManager;

// The tuning that the traces below rest on: three questions before the first ad, then two between
// ads or 180 seconds.
class Pacing : public Testing::RulesTest {
public:
    Pacing() {
        config.QuestionCountBeforeFirstInterstitial = 3;
        config.QuestionCountBetweenInterstitials = 2;
        config.MinInterstitialIntervalInSeconds = 180;
        // Only a version that is known to be on sale shows every ad.
        Testing::RemoteValues::Set("androidReadyForSaleVersion", "999.0");
        Talvek::RemoteConfig::RemoteConfigManager::Instance().Initialize([](bool) {}, 10);
    }

    /// A new run, with its ads loaded.
    void Launch() {
        Platform::Desktop::Install({});
        Start();
        Services::IabConsentManager().HandleConsent([] {});
        ASSERT_TRUE(RunUntil([] { return Services::AdService().IsInterstitialReady(); }));
    }

    static QuestionInterstitialManager& Gate() { return GameManager::QuestionInterstitialManager(); }

    /// Displays the first question that many times: "A" for each that came after an ad, "-" for the others.
    static std::string Display(int times) {
        // The gate calls back at once if no ad is due, and after the ad is closed otherwise. So a
        // flag that is still false right after the call means that an ad is on the screen.
        std::string seen;
        for (int i = 0; i < times; ++i) {
            bool isDisplayed = false;
            Gate().HandleQuestionToDisplay(*Motor().ResumeToQuestion("default", 0, 0), [&] { isDisplayed = true; });
            seen += isDisplayed ? '-' : 'A';
            if (!isDisplayed) {
                Wait(0.5F);
                Tap(*Engine::Scene::Current().Root().Find("CloseAd"));
            }
            // Waiting for the next ad to load keeps the counts honest: an ad that is due but not
            // loaded would otherwise look like one that is not due.
            EXPECT_TRUE(RunUntil([&] { return isDisplayed && Services::AdService().IsInterstitialReady(); }));
        }
        return seen;
    }

    // Reading an event that was never sent adds an empty entry for it to the spy, which a const
    // method can do because the tracker is held by pointer.
    [[nodiscard]] Engine::Value Sent(const std::string& event, const std::string& parameter) const {
        return Engine::Value(tracker->lastParameters[event])[parameter];
    }
};

// Three displays pass before the first ad, even though an hour goes by after the first of them.
// That ad sends no "gamescreen_interstitial". Afterwards either condition is enough: two plain
// displays bring an ad on the third, 180 seconds bring one at once, and when both are met the
// reason names both.
TEST_F(Pacing, TheFirstAdWaitsForItsCountAloneAndLaterOnesComeByCountOrTime) {
    Launch();
    EXPECT_EQ(Display(1), "-");
    Advance(1h);
    EXPECT_EQ(Display(3), "--A");
    EXPECT_THAT(tracker->names, testing::Not(testing::Contains("gamescreen_interstitial")));

    EXPECT_EQ(Display(3), "--A");
    EXPECT_EQ(Sent("gamescreen_interstitial", "reason"), "questionCount");
    Advance(180s);
    EXPECT_EQ(Display(3), "A--");
    EXPECT_EQ(Sent("gamescreen_interstitial", "reason"), "timeInterval");
    Advance(180s);
    EXPECT_EQ(Display(1), "A");
    EXPECT_EQ(Sent("gamescreen_interstitial", "reason"), "timeInterval_questionCount");
}

TEST_F(Pacing, LinkedByAndAnAdNeedsBothAndOnlyTimeInARunCounts) {
    config.AreInterstitialConditionsLinkedByOR = false;
    Launch();
    // The first ad comes by count as before. The four displays after it pass the count of two, but
    // no time has gone by.
    EXPECT_EQ(Display(8), "---A----");
    Advance(100s);
    // The 100 seconds played so far must reach the next run, while the 24 hours between the runs
    // must not count. The 80 seconds after the launch then complete the 180.
    Talvek::Navigation::NavigationManager::OnApplicationFocusChanged.Raise(false);

    Advance(24h);
    Launch();
    EXPECT_EQ(Display(1), "-");
    Advance(80s);
    EXPECT_EQ(Display(1), "A");
    // Now the time is long past and the count is what holds the ad back.
    Advance(1h);
    EXPECT_EQ(Display(3), "--A");
}

// Question 0 is the one that Display shows, so once it is solved five displays leave the full
// count of 3.
TEST_F(Pacing, ACompletedQuestionNeitherCountsNorBringsAnAd) {
    Launch();
    Solve(0, {0});
    EXPECT_EQ(Display(5), "-----");
    EXPECT_EQ(Gate().GetQuestionCountBeforeAd(), 3);
}

// The pause is a minimum and not an addition. At the start, 3 questions and 180 seconds are left,
// both more than the 2 and 60 asked for, so nothing changes.
TEST_F(Pacing, ARewardedAdPushesTheNextInterstitialBackButNeverForward) {
    Launch();
    Gate().SkipNextDisplays(60s, 2);
    EXPECT_EQ(Gate().GetQuestionCountBeforeAd(), 3);
    EXPECT_EQ(Gate().GetSecondsLeftBeforeAd(), 180);

    Display(3);
    // 20 seconds are left of the 180 and the count is used up, so this pause raises them to 60
    // seconds and 5 questions. With the clock standing still, the count brings the ad on the sixth
    // display.
    Advance(160s);
    Gate().SkipNextDisplays(60s, 5);
    EXPECT_EQ(Gate().GetSecondsLeftBeforeAd(), 60);
    EXPECT_EQ(Display(6), "-----A");
}

// Had these values been taken over, nine questions without an ad would make one due at once;
// instead the full count of 3 remains.
TEST_F(Pacing, PlainCountersOfTheOldestVersionsAreDropped) {
    Engine::Preferences::SetInt("PlayerPrefKeyHasUserWatchedAd", 1);
    Engine::Preferences::SetInt("PlayerPrefKeyQuestionCountWithoutAd", 9);
    Launch();
    EXPECT_FALSE(Engine::Preferences::HasKey("PlayerPrefKeyHasUserWatchedAd"));
    EXPECT_EQ(Gate().GetQuestionCountBeforeAd(), 3);
}

TEST_F(Pacing, CountersOfTheObsoleteDocumentsAreTakenOverOnce) {
    // A watched ad means that the later count of 2 applies. One question and 30.5 seconds are
    // already spent, which leaves one question and 149.5 seconds.
    Services::ObsoletePreferencesPersistenceManager_Ad_HasUserWatchedAd().Set("PlayerPrefKeyHasUserWatchedAd", true);
    Services::ObsoletePreferencesPersistenceManager_Ad_SecondsWithoutAd().Set("PlayerPrefKeySecondsWithoutAd", 30.5);
    Services::ObsoletePreferencesPersistenceManager_Ad_QuestionCountWithoutAd().Set(
        "PlayerPrefKeyQuestionCountWithoutAd", 1);
    Launch();
    EXPECT_EQ(Gate().GetSecondsLeftBeforeAd(), 149.5);
    EXPECT_EQ(Display(2), "-A");

    // A second takeover would bring back the one spent question and leave 1; the 2 shows that the
    // counters begin afresh after the ad.
    Launch();
    EXPECT_EQ(Gate().GetQuestionCountBeforeAd(), 2);
}

TEST_F(Pacing, ADisplayIsReportedWithWhetherAnAdComesAndWhetherItIsTheLast) {
    Launch();
    GameManager::TrackCurrentQuestionDisplay(*Motor().ResumeToQuestion("default", 0, 0));
    EXPECT_EQ(Sent("question_display", "hasInter"), "N");
    EXPECT_EQ(Sent("question_display", "isLast"), "N");

    // Three displays use up the count, so the next question will come after an ad. Solving 0 to 2
    // leaves 103 as the open one.
    Display(3);
    Solve(0, {0, 1, 2});
    GameManager::TrackCurrentQuestionDisplay(*Motor().GetCurrentQuestionWithData());
    EXPECT_EQ(Sent("question_display", "questionId"), "103");
    EXPECT_EQ(Sent("question_display", "hasInter"), "Y");
    EXPECT_EQ(Sent("question_display", "isLast"), "Y");
}

TEST_F(Pacing, TheFormatFollowsTheProgressAndIsSpreadEvenlyAcrossRestarts) {
    // A step reaches up to and including its progress: 10 still has the chance 0, 11 falls under
    // the next step with 0.25, and anything past 200 keeps the last value, 1. A placement without
    // steps gets a rewarded ad each time.
    config.RewardedProbasWithProgressionValueByPlacementId = {{"step", {{10, 0}, {100, 0.25}, {200, 1}}}, {"none", {}}};
    Talvek::Utilities::FakeRandomProvider random;
    random.RandomDoubleToReturn = 0.6;
    const auto formats = [&](const std::string& placement, int progress) {
        std::string seen;
        for (int i = 0; i < 8; ++i) {
            // A new decider for each ad is what a restart amounts to, so the place in the spread
            // has to come from the preferences. At 0.25 exactly every fourth ad is rewarded, and
            // the random value does not have to change for that.
            AdFormatDecider decider(PreferencesPersistenceManager(), random, config);
            double probability = 0;
            seen += decider.ShouldDisplayRewardedBasedOnProgression(placement, progress, probability) ? 'R' : 'i';
            decider.ValidateAdSeen(placement, probability);
        }
        return seen;
    };

    EXPECT_EQ(formats("step", 10), "iiiiiiii");
    EXPECT_EQ(formats("step", 11), "iiRiiiRi");
    EXPECT_EQ(formats("step", 5000), "RRRRRRRR");
    EXPECT_EQ(formats("unlisted", 11), "RRRRRRRR");
    EXPECT_EQ(formats("none", 11), "RRRRRRRR");
}

TEST_F(Pacing, RevenueIsReportedWithTheCurrentQuestionUnlessItIsUnknown) {
    struct RevenueSpy : Talvek::Utilities::FakeTracker {
        void TrackAdRevenue(double /*revenue*/, const std::string& /*placement*/, const std::string& /*format*/,
                            const std::string& /*currency*/, const Engine::ValueMap& payload) override {
            payloads.emplace_back(payload);
        }
        Engine::ValueList payloads;
    };
    const auto spy = std::make_shared<RevenueSpy>();
    Talvek::Utilities::TalvekTracker::Instance().AddTracker(spy);
    Talvek::Tracker::MaxAdsEventTrackerV2::StartTracking();
    auto& sdk = DesktopAdSdk::Installed();

    // No game has been started yet, so there is no current question and the id is -1. The latency
    // of 2999 ms is cut to 2 whole seconds, not rounded.
    sdk.AppOpen().OnRevenuePaid.Raise("unit", {.revenue = 0.5, .waterfallLatencyMillis = 2999});
    Start();
    Motor().ResumeToQuestion("default", 0, 2);
    // A negative revenue means unknown and is not reported, while 0 is an amount like another,
    // which makes two payloads in all.
    sdk.Interstitial().OnRevenuePaid.Raise("unit", {.revenue = -1});
    sdk.Rewarded().OnRevenuePaid.Raise("unit", {.revenue = 0});

    ASSERT_EQ(spy->payloads.size(), 2);
    EXPECT_EQ(spy->payloads[0]["questionId"], "-1");
    EXPECT_EQ(spy->payloads[0]["fetch_duration"], 2);
    EXPECT_EQ(spy->payloads[1]["questionId"], "102");
}

} // namespace
} // namespace Zelto
