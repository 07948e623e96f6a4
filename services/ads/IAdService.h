#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "services/ads/AdFormat.h"

namespace Talvek::SimpleAds {

/// The game's only door to ads.
class IAdService {
public:
    using RewardedCallback = std::function<void(bool rewarded)>;

    virtual ~IAdService() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual std::string NetworkName() const = 0;

    [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
    /// The error of the last load, if it failed.
    [[nodiscard]] virtual std::optional<AdError> InterstitialError() const = 0;
    [[nodiscard]] virtual double NextInterstitialRevenue() const = 0;
    /// `callback` runs when the ad has closed, or at once when there is none to show.
    virtual void DisplayInterstitial(Engine::Action callback, const std::string& placementName) = 0;

    [[nodiscard]] virtual bool IsRewardedReady() const = 0;
    [[nodiscard]] virtual std::optional<AdError> RewardedError() const = 0;
    [[nodiscard]] virtual double NextRewardedRevenue() const = 0;
    virtual void DisplayRewarded(RewardedCallback callback, const std::string& placementName) = 0;

    virtual void CreateBanner() = 0;
    virtual void ShowBanner(const std::string& placementName) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void CreateMRec() = 0;
    virtual void ShowMRec(const std::string& placementName) = 0;
    virtual void HideMRec() = 0;
    virtual void DestroyMRec() = 0;

    Engine::Event<> OnRewardedLoaded;
    Engine::Event<AdError> OnRewardedLoadFailed;
    Engine::Event<> OnInterstitialLoaded;
    Engine::Event<AdError> OnInterstitialLoadFailed;
};

} // namespace Talvek::SimpleAds
