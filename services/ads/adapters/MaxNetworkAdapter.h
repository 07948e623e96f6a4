/*
 * Declares the adapter that turns the ad service's calls into calls on a shared SDK object. Its
 * own state is small: the start-up flags, the info of the next interstitial and rewarded ad, and
 * whether the current rewarded ad has paid out. SDK events fill that state and display calls reset
 * it. Initialize has to come before the fetches, because it connects the handlers that record a
 * loaded ad.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/IAdSdk.h"
#include "services/ads/adapters/INetworkAdapter.h"

namespace Talvek::SimpleAds::Adapters {

/// The adapter over the ad-mediation SDK.
class MaxNetworkAdapter final : public INetworkAdapter, public Engine::Tracked {
public:
    /// An empty ad-unit identifier means that the format is not used.
    struct Settings {
        std::string SdkKey;
        // A blank value is not passed to the SDK.
        std::string UserId;
        std::string InterstitialAdUnitId;
        std::string RewardedAdUnitId;
        std::string BannerAdUnitId;
        int BannerPosition = 0;
        std::string MRecAdUnitId;
        int MRecPosition = 0;
        bool VerboseLogging = false;
    };

    explicit MaxNetworkAdapter(Settings settings);

    [[nodiscard]] std::string Name() const override { return "max"; }
    [[nodiscard]] bool IsInitialized() const override { return isInitialized; }
    void Initialize() override;

    void FetchInterstitial() override;
    [[nodiscard]] bool IsInterstitialReady() const override;
    [[nodiscard]] double GetNextInterstitialRevenue() const override;
    void DisplayInterstitial(const std::string& placementName) override;

    void FetchRewarded() override;
    [[nodiscard]] bool IsRewardedReady() const override;
    [[nodiscard]] double GetNextRewardedRevenue() const override;
    void DisplayRewarded(const std::string& placementName) override;

    void CreateBanner() override;
    void ShowBanner(const std::string& placementName) override;
    void HideBanner() override;
    void DestroyBanner() override;

    void CreateMRec() override;
    void ShowMRec(const std::string& placementName) override;
    void HideMRec() override;
    void DestroyMRec() override;

    void UpdateConsent(bool hasConsent) override;

private:
    void FollowLoads(Platform::IFullscreenAds& ads, AdFormat format, std::optional<Platform::AdInfo>& nextAdInfo);
    void FollowDisplays();

    std::shared_ptr<Platform::IAdSdk> sdk;
    Settings settings;
    bool isInitialized = false;
    // True from the first Initialize until the SDK answers, so that a second call in between does
    // nothing.
    bool isInitializing = false;
    bool rewardReceived = false;
    // Filled when a load succeeds and emptied when the ad is displayed; while it is empty, the
    // revenue is reported as 0.
    std::optional<Platform::AdInfo> nextInterstitialAdInfo;
    std::optional<Platform::AdInfo> nextRewardedAdInfo;
};

} // namespace Talvek::SimpleAds::Adapters
