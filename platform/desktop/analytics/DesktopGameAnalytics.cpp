/*
 * Writes game events to a journal, together with the revenue of fullscreen ads. Events arrive by
 * direct calls, while impressions come from the ad SDK's `OnRevenuePaid` once
 * `SubscribeToAdImpressions` has been called.
 */
#include "platform/desktop/analytics/DesktopGameAnalytics.h"

#include "engine/ui/loop/FrameLoop.h"
#include "platform/Current.h"
#include "platform/IAdSdk.h"

namespace Platform::Desktop {

namespace {

const char* NameOf(IGameAnalyticsSdk::AdType type) {
    switch (type) {
    case IGameAnalyticsSdk::AdType::Interstitial:
        return "interstitial";
    case IGameAnalyticsSdk::AdType::RewardedVideo:
        return "rewardedVideo";
    case IGameAnalyticsSdk::AdType::Banner:
        return "banner";
    // Leaves the switch for the shared return below, which also serves a value outside the
    // enumeration. Without a default case, a compiler can warn about a new type that has no name
    // here.
    case IGameAnalyticsSdk::AdType::Undefined:
        break;
    }
    return "undefined";
}

} // namespace

void DesktopGameAnalytics::Initialize() {
    Engine::FrameLoop::Defer(Engine::Bind(this, [this] { OnInitialize.Raise(true); }));
}

void DesktopGameAnalytics::SubscribeToAdImpressions() {
    auto& sdk = Current<IAdSdk>();
    // The earlier subscriptions are let go first, so that a second call does not have an
    // impression written twice.
    impressions = {};
    for (IFullscreenAds* ads : {&sdk.Interstitial(), &sdk.Rewarded(), &sdk.RewardedInterstitial(), &sdk.AppOpen()}) {
        impressions += ads->OnRevenuePaid.Subscribe(this, &DesktopGameAnalytics::WriteImpression);
    }
}

void DesktopGameAnalytics::WriteImpression(const std::string& /*adUnitId*/, const AdInfo& ad) {
    journal.Write(
        "impression",
        {{"format", ad.adFormat}, {"network", ad.networkName}, {"placement", ad.placement}, {"revenue", ad.revenue}});
}

void DesktopGameAnalytics::NewDesignEvent(const std::string& name, const Engine::ValueMap& fields) {
    // The global fields are a fallback and are not merged: with global fields {a: 1}, an event
    // that brings {b: 2} is written with b alone.
    journal.Write("design", {{"name", name}, {"fields", fields.empty() ? globalFields : fields}});
}

void DesktopGameAnalytics::NewErrorEvent(const std::string& message) {
    journal.Write("error", {{"message", message}, {"fields", globalFields}});
}

void DesktopGameAnalytics::NewAdShownEvent(AdType type, const std::string& placement, const Engine::ValueMap& fields) {
    journal.Write("ad", {{"type", NameOf(type)}, {"placement", placement}, {"fields", fields}});
}

void DesktopGameAnalytics::SetCustomId(const std::string& userId) {
    journal.Write("userId", {{"value", userId}});
}

} // namespace Platform::Desktop
