/*
 * Plays the part of an ad network: a fetch sets a ready flag later, a display clears it and opens
 * an EditorAdView, and closing that view raises the completion event.
 */
#include "services/ads/adapters/EditorNetworkAdapter.h"

#include <random>

#include "engine/ui/loop/FrameLoop.h"
#include "services/ads/adapters/EditorAdView.h"

namespace Talvek::SimpleAds::Adapters {

namespace {

float SimulatedLoadSeconds() {
    std::random_device random;
    const int milliseconds = std::uniform_int_distribution(500, 1999)(random);
    // The cast comes before the division to keep the fraction: 1250 gives 1.25 seconds, not 1.
    return static_cast<float>(milliseconds) / 1000;
}

} // namespace

void EditorNetworkAdapter::Initialize() {
    // The flag is set before the event, so a handler already sees IsInitialized() as true, and a
    // repeated call raises nothing.
    if (!std::exchange(isInitialized, true)) {
        OnInitialized.Raise(true);
    }
}

void EditorNetworkAdapter::DisplayInterstitial(const std::string& placementName) {
    interstitialAvailable = false;
    auto& view = EditorAdView::CreateInstance("Interstitial", placementName);
    view.OnClose.Connect(*this, [this] { OnInterstitialComplete.Raise(); });
}

void EditorNetworkAdapter::DisplayRewarded(const std::string& placementName) {
    rewardedAvailable = false;
    auto& view = EditorAdView::CreateInstance("Rewarded", placementName);
    view.OnClose.Connect(*this, [this](bool rewarded) { OnRewardedComplete.Raise(rewarded); });
}

void EditorNetworkAdapter::Fetch(AdFormat format, bool& available) {
    const auto finish = [this, format, &available] {
        // Set before the event, so that a handler of OnAdFetched already finds the ad ready.
        available = true;
        OnAdFetched.Raise(format);
    };
    Engine::FrameLoop::Defer(Engine::Bind(this, finish), simulateDelay ? SimulatedLoadSeconds() : 0);
}

} // namespace Talvek::SimpleAds::Adapters
