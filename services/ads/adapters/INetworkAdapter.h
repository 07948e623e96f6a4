#pragma once

#include <string>

#include "engine/base/Event.h"
#include "services/ads/AdFormat.h"

namespace Talvek::SimpleAds::Adapters {

/// One ad SDK, as the ad service drives it.
class INetworkAdapter {
public:
    virtual ~INetworkAdapter() = default;

    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;

    virtual void FetchInterstitial() = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
    [[nodiscard]] virtual double GetNextInterstitialRevenue() const = 0;
    virtual void DisplayInterstitial(const std::string& placementName) = 0;

    virtual void FetchRewarded() = 0;
    [[nodiscard]] virtual bool IsRewardedReady() const = 0;
    [[nodiscard]] virtual double GetNextRewardedRevenue() const = 0;
    virtual void DisplayRewarded(const std::string& placementName) = 0;

    virtual void CreateBanner() = 0;
    virtual void ShowBanner(const std::string& placementName) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void CreateMRec() = 0;
    virtual void ShowMRec(const std::string& placementName) = 0;
    virtual void HideMRec() = 0;
    virtual void DestroyMRec() = 0;

    virtual void UpdateConsent(bool hasConsent) = 0;

    /// Carries whether the SDK started successfully.
    Engine::Event<bool> OnInitialized;
    /// These two are raised when the ad closes or fails to show; the flag says whether the reward was earned.
    Engine::Event<> OnInterstitialComplete;
    Engine::Event<bool> OnRewardedComplete;
    Engine::Event<AdFormat, AdError> OnAdLoadFailed;
    Engine::Event<AdFormat> OnAdFetched;
};

} // namespace Talvek::SimpleAds::Adapters
