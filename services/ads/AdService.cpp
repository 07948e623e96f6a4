/*
 * Loads and shows full-screen ads through a network adapter and answers the callers when they are
 * done. Start connects to the adapter's events, which then drive the loading: a fetched ad clears
 * the error and the back-off, a failed load schedules a retry, and a completed ad answers the held
 * callback and fetches the next. A display request shows an ad, waits behind the no-internet
 * notice until a load succeeds, or is answered at once. Interstitial and rewarded ads share the
 * loading code through a Slot each, which carries its own fetch method, error and retry count.
 */
#include "services/ads/AdService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Text.h"
#include "engine/ui/loop/FrameLoop.h"

namespace Talvek::SimpleAds {

namespace {

constexpr float NoNetworkRetrySeconds = 1;
constexpr int FirstBackOffExponent = 2;
constexpr int LastBackOffExponent = 6;

// Doubles the delay with each attempt up to a ceiling: attempts 0, 1, 2 and 3 give 4, 8, 16 and 32
// seconds, and from attempt 4 on it stays at 64.
float BackOffSeconds(int retryAttempt) {
    return static_cast<float>(1 << std::min(LastBackOffExponent, retryAttempt + FirstBackOffExponent));
}

/// A caller that throws must not keep the next ad from being fetched.
template <class... Args>
void Answer(const std::function<void(Args...)>& callback, Args... args) {
    if (callback) {
        Engine::Log::Guard([&] { callback(args...); });
    }
}

} // namespace

std::string AdService::NetworkName() const {
    const std::string name = adapter ? adapter->Name() : "";
    return Engine::Text::IsBlank(name) ? "undefined" : name;
}

bool AdService::IsInterstitialReady() const {
    return IsInitialized() && adapter->IsInterstitialReady();
}

double AdService::NextInterstitialRevenue() const {
    return IsInitialized() ? adapter->GetNextInterstitialRevenue() : 0;
}

// A request that is answered at once is not held: it would displace the caller whose ad is showing, and be answered
// twice.
void AdService::DisplayInterstitial(Engine::Action callback, const std::string& placementName) {
    // The frequency list advances only while the application is not ready for sale, and then for
    // each request, even if no ad is loaded. A throttled request cannot end up waiting for the
    // network, because CanWaitForNetwork demands readiness too.
    const bool isThrottled = !IsAppReadyForSale() && !notReadyForSaleAdsFrequency.Next();
    if (!isThrottled && IsInterstitialReady()) {
        // Stored before the adapter is called, so that a completion raised from within that call
        // finds it.
        interstitialCompleteCallback = std::move(callback);
        adapter->DisplayInterstitial(placementName);
    } else if (CanWaitForNetwork(interstitial)) {
        interstitialCompleteCallback = std::move(callback);
        WaitForNetwork(interstitial, placementName);
    } else {
        Answer(callback);
    }
}

bool AdService::IsRewardedReady() const {
    return IsInitialized() && adapter->IsRewardedReady();
}

double AdService::NextRewardedRevenue() const {
    return IsInitialized() ? adapter->GetNextRewardedRevenue() : 0;
}

void AdService::DisplayRewarded(RewardedCallback callback, const std::string& placementName) {
    if (!IsAppReadyForSale()) {
        // Before the application is ready for sale, an interstitial takes the place of the
        // rewarded ad. The caller is then told true, whether an ad was shown or the request was
        // answered at once.
        DisplayInterstitial([callback = std::move(callback)] { Answer(callback, true); }, placementName);
    } else if (IsRewardedReady()) {
        // This callback is static and so shared by all instances, unlike the one for
        // interstitials.
        rewardedCompleteCallback = std::move(callback);
        adapter->DisplayRewarded(placementName);
    } else if (CanWaitForNetwork(rewarded)) {
        rewardedCompleteCallback = std::move(callback);
        WaitForNetwork(rewarded, placementName);
    } else {
        Answer(callback, false);
    }
}

void AdService::ShowBanner(const std::string& placementName) {
    if (shouldDisplayBanner) {
        adapter->ShowBanner(placementName);
    }
}

void AdService::ShowMRec(const std::string& placementName) {
    if (shouldDisplayMREC) {
        adapter->ShowMRec(placementName);
    }
}

void AdService::UpdateConsent() {
    if (Consent::TakeNewConsent(iabConsentManager, lastIABString)) {
        const bool hasConsent = iabConsentManager->IsPurposesAccepted(Consent::IabPurpose::Advertising);
        adapter->UpdateConsent(hasConsent);
        Engine::Log::Info("AdService - UpdateConsent() - hasConsent={}", hasConsent);
    }
}

bool AdService::IsAppReadyForSale() const {
    return !appReadyForSaleChecker || appReadyForSaleChecker->IsAppReadyForSale();
}

void AdService::Start() {
    // All handlers are connected before Initialize, so that nothing the adapter raises during that
    // call is missed.
    iabConsentManager->Register(*this);
    adapter->OnInitialized.Connect(*this, &AdService::BeginLoading);
    adapter->OnInterstitialComplete.Connect(*this, &AdService::HandleInterstitialComplete);
    adapter->OnRewardedComplete.Connect(*this, &AdService::HandleRewardedComplete);
    adapter->OnAdLoadFailed.Connect(*this, &AdService::HandleAdLoadFailed);
    adapter->OnAdFetched.Connect(*this, &AdService::HandleAdFetched);
    adapter->Initialize();
}

void AdService::BeginLoading() {
    // With RewardedFirst only the rewarded ad is requested here, with InterstitialFirst only the
    // interstitial, and with Both the two together. The format left out is started later by
    // CheckFetchingStarted.
    if (fetchPriority != FetchPriority::InterstitialFirst) {
        StartFetching(rewarded);
    }
    if (fetchPriority != FetchPriority::RewardedFirst) {
        StartFetching(interstitial);
    }
}

void AdService::StartFetching(Slot& slot) {
    // Guards only the first fetch of a slot; retries and the fetch after a completed ad call the
    // adapter directly.
    if (!std::exchange(slot.isFetchingStarted, true)) {
        std::invoke(slot.fetch, adapter);
    }
}

void AdService::CheckFetchingStarted() {
    StartFetching(interstitial);
    StartFetching(rewarded);
}

void AdService::HandleAdFetched(AdFormat format) {
    if (format == AdFormat::Rewarded) {
        rewarded.error.reset();
        rewarded.retryAttempt = 0;
        OnRewardedLoaded.Raise();
        if (const auto placement = EndWait(rewarded)) {
            // The request goes through DisplayRewarded again, which stores the callback anew, so
            // it is taken out of the member first. With the error already cleared it cannot wait a
            // second time: it shows the ad or is answered.
            DisplayRewarded(std::exchange(rewardedCompleteCallback, {}), *placement);
        }
    } else if (format == AdFormat::Interstitial) {
        interstitial.error.reset();
        interstitial.retryAttempt = 0;
        OnInterstitialLoaded.Raise();
        if (const auto placement = EndWait(interstitial)) {
            DisplayInterstitial(std::exchange(interstitialCompleteCallback, {}), *placement);
        }
    }
    CheckFetchingStarted();
}

void AdService::HandleAdLoadFailed(AdFormat format, AdError error) {
    if (format == AdFormat::Rewarded) {
        RetryLater(rewarded, error);
        OnRewardedLoadFailed.Raise(error);
    } else if (format == AdFormat::Interstitial) {
        RetryLater(interstitial, error);
        OnInterstitialLoadFailed.Raise(error);
    } else {
        // Banner and MRec failures are not retried here, but they do let the full-screen formats
        // start.
        CheckFetchingStarted();
    }
}

void AdService::RetryLater(Slot& slot, AdError error) {
    slot.error = error;
    // The slot is a member of this service, so the captured reference is good for as long as the
    // service that the call is bound to.
    const auto retry = [this, &slot] {
        std::invoke(slot.fetch, adapter);
        // After a first failure the other format starts only here, once the delay has passed and
        // the retry has been sent.
        CheckFetchingStarted();
    };
    // A missing network is retried every second and leaves the attempt count alone, so an outage
    // does not lengthen the back-off for later errors.
    const float delay = error == AdError::NoNetwork ? NoNetworkRetrySeconds : BackOffSeconds(slot.retryAttempt++);
    Engine::FrameLoop::Defer(Engine::Bind(this, retry), delay);
}

bool AdService::CanWaitForNetwork(const Slot& slot) const {
    // Waiting makes sense only if the last load failed for lack of a network and there is a notice
    // to show meanwhile.
    return noInternetDisplayer && slot.error == AdError::NoNetwork && IsAppReadyForSale();
}

void AdService::WaitForNetwork(Slot& slot, const std::string& placementName) {
    // The caller must have stored its callback already, since only the placement is kept here.
    slot.waitingPlacement = placementName;
    noInternetDisplayer->Display();
}

std::optional<std::string> AdService::EndWait(Slot& slot) {
    if (slot.waitingPlacement && noInternetDisplayer) {
        noInternetDisplayer->Hide();
    }
    // The placement is handed out once, and also when the displayer has gone in the meantime.
    return std::exchange(slot.waitingPlacement, std::nullopt);
}

void AdService::HandleInterstitialComplete() {
    EndWait(interstitial);
    // The member is emptied before the callback runs, so a callback that requests another ad can
    // store a new one without losing it.
    Answer(std::exchange(interstitialCompleteCallback, {}));
    adapter->FetchInterstitial();
}

void AdService::HandleRewardedComplete(bool isRewarded) {
    EndWait(rewarded);
    Answer(std::exchange(rewardedCompleteCallback, {}), isRewarded);
    adapter->FetchRewarded();
}

AdService::Builder::Builder(std::shared_ptr<Adapters::INetworkAdapter> adapter)
    : adService(std::make_shared<AdService>(std::move(adapter))) {}

std::shared_ptr<IAdService> AdService::Builder::Build() {
    // Start dereferences the adapter and the consent manager, so the checks come before it.
    if (!adService->adapter) {
        throw std::logic_error("AdService - NetworkAdapter is missing..");
    }
    if (!isAppReadyForSaleConfigured) {
        throw std::logic_error("AdService - ReadyForSale must be configured..");
    }
    if (!adService->iabConsentManager) {
        throw std::logic_error("AdService - IAB consent manager is missing..");
    }
    adService->Start();
    // This is the builder's own object, not a copy, so Build is meant to be called once: another
    // call would start the same service again.
    return adService;
}

IAdServiceBuilder& AdService::Builder::WithFetchPriority(FetchPriority priority) {
    adService->fetchPriority = priority;
    return *this;
}

IAdServiceBuilder& AdService::Builder::WithNoInternetDisplayer(Engine::Ref<INoInternetDisplayer> displayer) {
    adService->noInternetDisplayer = std::move(displayer);
    return *this;
}

IAdServiceBuilder& AdService::Builder::SetAppReadyForSale(Engine::Ref<const Utilities::IAppReadyForSaleChecker> checker,
                                                          Utilities::CircularList<bool> adsFrequency,
                                                          bool shouldDisplayMREC, bool shouldDisplayBanner) {
    adService->appReadyForSaleChecker = std::move(checker);
    adService->notReadyForSaleAdsFrequency = std::move(adsFrequency);
    adService->shouldDisplayMREC = shouldDisplayMREC;
    adService->shouldDisplayBanner = shouldDisplayBanner;
    // Build asks only that this method was called. With a null checker the application counts as
    // ready for sale.
    isAppReadyForSaleConfigured = true;
    return *this;
}

IAdServiceBuilder& AdService::Builder::UseIabConsentManager(Engine::Ref<Consent::IIabConsentManager> manager) {
    adService->iabConsentManager = std::move(manager);
    return *this;
}

} // namespace Talvek::SimpleAds
