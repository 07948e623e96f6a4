#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Lifetime.h"
#include "framework/core/utilities/CircularList.h"
#include "framework/core/utilities/IAppReadyForSaleChecker.h"
#include "services/ads/IAdService.h"
#include "services/ads/INoInternetDisplayer.h"
#include "services/ads/adapters/INetworkAdapter.h"
#include "services/consent/IIabConsentManager.h"

namespace Talvek::SimpleAds {

enum class FetchPriority { InterstitialFirst, RewardedFirst, Both };

/// Puts an ad service together.
class IAdServiceBuilder {
public:
    virtual ~IAdServiceBuilder() = default;

    /// Starts the adapter. Throws when it, the ready-for-sale check or the consent manager is missing.
    [[nodiscard]] virtual std::shared_ptr<IAdService> Build() = 0;
    virtual IAdServiceBuilder& WithFetchPriority(FetchPriority priority) = 0;
    virtual IAdServiceBuilder& WithNoInternetDisplayer(Engine::Ref<INoInternetDisplayer> displayer) = 0;
    /// While the application is not ready for sale, `adsFrequency` says which interstitial requests are served. Once
    /// the checker has gone, the application counts as ready for sale.
    virtual IAdServiceBuilder& SetAppReadyForSale(Engine::Ref<const Utilities::IAppReadyForSaleChecker> checker,
                                                  Utilities::CircularList<bool> adsFrequency, bool shouldDisplayMREC,
                                                  bool shouldDisplayBanner) = 0;
    /// Once the manager has gone, the consent that the adapter was given last stays.
    virtual IAdServiceBuilder& UseIabConsentManager(Engine::Ref<Consent::IIabConsentManager> manager) = 0;
};

/// Keeps one interstitial and one rewarded ad loaded, and decides for each request whether it shows an ad, waits for
/// the network or is answered at once.
class AdService final : public IAdService, public Consent::IConsentRequirable, public Engine::Tracked {
public:
    class Builder;

    explicit AdService(std::shared_ptr<Adapters::INetworkAdapter> adapter) : adapter(std::move(adapter)) {}

    [[nodiscard]] bool IsInitialized() const override { return adapter && adapter->IsInitialized(); }
    [[nodiscard]] std::string NetworkName() const override;

    [[nodiscard]] bool IsInterstitialReady() const override;
    [[nodiscard]] std::optional<AdError> InterstitialError() const override { return interstitial.error; }
    [[nodiscard]] double NextInterstitialRevenue() const override;
    void DisplayInterstitial(Engine::Action callback, const std::string& placementName) override;

    [[nodiscard]] bool IsRewardedReady() const override;
    [[nodiscard]] std::optional<AdError> RewardedError() const override { return rewarded.error; }
    [[nodiscard]] double NextRewardedRevenue() const override;
    void DisplayRewarded(RewardedCallback callback, const std::string& placementName) override;

    void CreateBanner() override { adapter->CreateBanner(); }
    void ShowBanner(const std::string& placementName) override;
    void HideBanner() override { adapter->HideBanner(); }
    void DestroyBanner() override { adapter->DestroyBanner(); }

    void CreateMRec() override { adapter->CreateMRec(); }
    void ShowMRec(const std::string& placementName) override;
    void HideMRec() override { adapter->HideMRec(); }
    void DestroyMRec() override { adapter->DestroyMRec(); }

    void UpdateConsent() override;
    void HandleDataDeletion() override {}

private:
    /// Where the loading of one full-screen format stands.
    struct Slot {
        void (Adapters::INetworkAdapter::*fetch)() = nullptr;
        bool isFetchingStarted = false;
        int retryAttempt = 0;
        std::optional<AdError> error;
        /// The placement of the request that waits behind the no-internet notice.
        std::optional<std::string> waitingPlacement;
    };

    void Start();
    [[nodiscard]] bool IsAppReadyForSale() const;
    void BeginLoading();
    void StartFetching(Slot& slot);
    void CheckFetchingStarted();
    void HandleAdFetched(AdFormat format);
    void HandleAdLoadFailed(AdFormat format, AdError error);
    void RetryLater(Slot& slot, AdError error);
    [[nodiscard]] bool CanWaitForNetwork(const Slot& slot) const;
    void WaitForNetwork(Slot& slot, const std::string& placementName);
    /// Hides the notice and gives the placement, if a request was waiting.
    std::optional<std::string> EndWait(Slot& slot);
    void HandleInterstitialComplete();
    void HandleRewardedComplete(bool isRewarded);

    std::shared_ptr<Adapters::INetworkAdapter> adapter;
    Engine::Ref<INoInternetDisplayer> noInternetDisplayer;
    FetchPriority fetchPriority = FetchPriority::RewardedFirst;
    Engine::Ref<const Utilities::IAppReadyForSaleChecker> appReadyForSaleChecker;
    Utilities::CircularList<bool> notReadyForSaleAdsFrequency;
    bool shouldDisplayMREC = true;
    bool shouldDisplayBanner = true;
    Engine::Ref<Consent::IIabConsentManager> iabConsentManager;
    std::string lastIABString;
    Slot interstitial{.fetch = &Adapters::INetworkAdapter::FetchInterstitial};
    Slot rewarded{.fetch = &Adapters::INetworkAdapter::FetchRewarded};
    Engine::Action interstitialCompleteCallback;
    static inline RewardedCallback rewardedCompleteCallback;
    /// A run's end drops the caller that still waits for its reward.
    static inline const Engine::Lifetime::Enrolment fresh{[] { rewardedCompleteCallback = {}; }};
};

class AdService::Builder final : public IAdServiceBuilder {
public:
    explicit Builder(std::shared_ptr<Adapters::INetworkAdapter> adapter);

    [[nodiscard]] std::shared_ptr<IAdService> Build() override;
    IAdServiceBuilder& WithFetchPriority(FetchPriority priority) override;
    IAdServiceBuilder& WithNoInternetDisplayer(Engine::Ref<INoInternetDisplayer> displayer) override;
    IAdServiceBuilder& SetAppReadyForSale(Engine::Ref<const Utilities::IAppReadyForSaleChecker> checker,
                                          Utilities::CircularList<bool> adsFrequency, bool shouldDisplayMREC,
                                          bool shouldDisplayBanner) override;
    IAdServiceBuilder& UseIabConsentManager(Engine::Ref<Consent::IIabConsentManager> manager) override;

private:
    std::shared_ptr<AdService> adService;
    bool isAppReadyForSaleConfigured = false;
};

} // namespace Talvek::SimpleAds
