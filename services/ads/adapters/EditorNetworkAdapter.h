/*
 * Declares an ad adapter that keeps one ready flag for each full-screen format. Both fetch calls
 * share Fetch and differ only in the format they report and the flag they set. A display uses up
 * the flag, so another fetch is needed before that format is ready again. Calls about banners,
 * MRecs and consent are accepted and do nothing.
 */
#pragma once

#include <string>

#include "services/ads/adapters/INetworkAdapter.h"

namespace Talvek::SimpleAds::Adapters {

/// Pretends to load ads and shows an `EditorAdView` for each, so that the rest can run without an ad SDK.
class EditorNetworkAdapter final : public INetworkAdapter, public Engine::Tracked {
public:
    explicit EditorNetworkAdapter(bool simulateDelay) : simulateDelay(simulateDelay) {}

    [[nodiscard]] std::string Name() const override { return "editor"; }
    [[nodiscard]] bool IsInitialized() const override { return isInitialized; }
    void Initialize() override;

    void FetchInterstitial() override { Fetch(AdFormat::Interstitial, interstitialAvailable); }
    [[nodiscard]] bool IsInterstitialReady() const override { return interstitialAvailable; }
    [[nodiscard]] double GetNextInterstitialRevenue() const override { return 0; }
    void DisplayInterstitial(const std::string& placementName) override;

    void FetchRewarded() override { Fetch(AdFormat::Rewarded, rewardedAvailable); }
    [[nodiscard]] bool IsRewardedReady() const override { return rewardedAvailable; }
    [[nodiscard]] double GetNextRewardedRevenue() const override { return 0; }
    void DisplayRewarded(const std::string& placementName) override;

    void CreateBanner() override {}
    void ShowBanner(const std::string& /*placementName*/) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}

    void CreateMRec() override {}
    void ShowMRec(const std::string& /*placementName*/) override {}
    void HideMRec() override {}
    void DestroyMRec() override {}

    void UpdateConsent(bool /*hasConsent*/) override {}

private:
    // Writes the flag from the deferred call, after this method has returned, so the reference
    // must be to a member and not to a local variable.
    void Fetch(AdFormat format, bool& available);

    bool isInitialized = false;
    // Chooses between a random wait of 0.5 to 1.999 seconds and a delay of 0, which still goes
    // through FrameLoop::Defer.
    bool simulateDelay;
    bool rewardedAvailable = false;
    bool interstitialAvailable = false;
};

} // namespace Talvek::SimpleAds::Adapters
