/*
 * Plays ad requests and analytics events through a running game and checks what comes out at the
 * far end. Ad answers are gathered through a callback, and tracked events are read back from the
 * journal. Remote values are set before the start, and one is changed again while the game runs.
 */
#include "framework/core/analytics/TalvekTracker.h"
#include "game/core/GameManager.h"
#include "platform/desktop/ads/DesktopAdSdk.h"
#include "tests/support/JournalLines.h"
#include "tests/support/RemoteValues.h"
#include "tests/support/game/GameTest.h"

namespace Zelto {
namespace {

using Ads = Testing::GameTest;
using testing::ElementsAre;

TEST_F(Ads, AnInterstitialInPlaceOfAVideoPaysButAMissingVideoIsNotReplaced) {
    SetRemote("RewardedProbaWithProgressionValueByPlacementId",
              R"({"default": [{"MaxProgression": 0, "RewardedAdProbability": 0}]})");
    Launch();
    Platform::Desktop::DesktopAdSdk::Installed().Rewarded().loadError = Platform::AdErrorCode::NoFill;
    driver->Until("[Screen] Home");
    std::vector<bool> answers;
    const auto note = [&](bool isRewardDue) { answers.push_back(isRewardDue); };

    GameManager::RewardedDisplayer().DisplayRewarded("quizStep", note);
    driver->Wait(1);
    EXPECT_THAT(TextOf("Body"), testing::HasSubstr("no video"));
    // The callback is held back while the notice is open. Its false arrives once Ok is tapped,
    // which is why it comes before the true of the second request.
    EXPECT_THAT(answers, testing::IsEmpty());

    // The notice is still on its way out when the next request comes.
    driver->Tap("Ok");
    GameManager::RewardedDisplayer().DisplayRewarded("", note);
    driver->Wait(1);
    driver->Tap("CloseAd");
    driver->Wait(1);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(Ads, OnlyTheListedEventsReachTheAttributionService) {
    // The overrides have to be in place before the start.
    Testing::RemoteValues::Set("apps_flyers_events_tracked", "");
    Start();
    const auto sendAll = [] {
        for (const char* event : {"tv_ad_impression", "question_completed_count_10", "question_display"}) {
            Talvek::Utilities::TalvekTracker::Instance().TrackEvent(event);
        }
    };
    sendAll();
    Testing::RemoteValues::Set("apps_flyers_events_tracked", R"(["question_display"])");
    // The second round runs with a list set after the start. Six events are tracked over the two
    // rounds, but the journal may hold only three, in the order given below.
    sendAll();

    std::vector<std::string> sent;
    for (const Engine::Value& line : Testing::JournalLines("appsflyer", "event")) {
        sent.push_back(line["name"].AsString());
    }
    EXPECT_THAT(sent, ElementsAre("tv_ad_impression", "question_completed_count_10", "question_display"));
}

} // namespace
} // namespace Zelto
