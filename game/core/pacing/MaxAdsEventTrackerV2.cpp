/*
 * Forwards the revenue of four ad formats to the game's tracker. `StartTracking` connects one
 * handler to all of them; the handler builds a payload from the ad's data, adds the current
 * question to it and hands it on.
 */
#include "game/core/pacing/MaxAdsEventTrackerV2.h"

#include "framework/core/analytics/TalvekTracker.h"
#include "game/core/GameManager.h"
#include "platform/Current.h"
#include "platform/IAdSdk.h"

namespace Talvek::Tracker::MaxAdsEventTrackerV2 {
namespace {

using Zelto::GameManager;

constexpr const char* Currency = "USD";

// Adds the same five keys whether or not there is a question. Without a game manager or a current
// question each of them holds the string "-1", so reports keep one shape.
void AddQuestionContext(Engine::ValueMap& payload) {
    const auto question =
        GameManager::Instance() ? GameManager::QuestionManager().GetCurrentQuestionWithData() : nullptr;
    const Engine::Value parameters = question ? question->GetEventParams() : Engine::ValueMap{};
    for (const char* name : {"worldId", "quizId", "quizIndex", "questionId", "questionIndex"}) {
        payload.insert_or_assign(name, question ? parameters[name] : Engine::Value("-1"));
    }
}

void OnAdRevenuePaidEvent(const std::string& adUnitId, const Platform::AdInfo& ad) {
    // A negative revenue is not reported at all, while a revenue of zero is.
    if (ad.revenue < 0) {
        return;
    }
    Engine::ValueMap payload{{"ad_platform", "AppLovin"},
                             {"ad_source", ad.networkName},
                             {"ad_unit_name", adUnitId},
                             {"ad_format", ad.adFormat},
                             {"currency", Currency},
                             {"value", ad.revenue},
                             {"placement", ad.placement},
                             {"revenue_precision", ad.revenuePrecision},
                             {"fetch_duration", ad.waterfallLatencyMillis / 1000}};
    // Must come before the tracking call, which takes the finished payload.
    AddQuestionContext(payload);
    Utilities::TalvekTracker::Instance().TrackAdRevenue(ad.revenue, ad.placement, ad.adFormat, Currency, payload);
}

} // namespace

void StartTracking() {
    auto& sdk = Platform::Current<Platform::IAdSdk>();
    for (auto* ads : {&sdk.Interstitial(), &sdk.Rewarded(), &sdk.RewardedInterstitial(), &sdk.AppOpen()}) {
        ads->OnRevenuePaid.Connect(OnAdRevenuePaidEvent);
    }
}

} // namespace Talvek::Tracker::MaxAdsEventTrackerV2
