/*
 * Drives the mediation SDK through the common adapter interface. The constructor passes on the
 * key, user and log settings, and Initialize connects the event handlers before it starts the SDK.
 * From then on a loaded ad is remembered in an optional AdInfo, which serves the readiness and
 * revenue queries until a display clears it. The SDK's hidden and display-failed events both
 * become a completion event, so a failed display is answered as well.
 */
#include "services/ads/adapters/MaxNetworkAdapter.h"

#include "engine/base/Text.h"
#include "platform/Current.h"

namespace Talvek::SimpleAds::Adapters {

namespace {

// A code without a case here becomes Unspecified, so a new SDK code needs its own case to be told
// apart.
AdError ToAdError(int code) {
    namespace Code = Platform::AdErrorCode;
    switch (code) {
    case Code::NoFill:
        return AdError::NoFill;
    case Code::FullscreenAdAlreadyShowing:
        return AdError::FullscreenAdAlreadyShowing;
    case Code::FullscreenAdNotReady:
        return AdError::FullscreenAdNotReady;
    case Code::NetworkError:
        return AdError::NetworkError;
    case Code::NetworkTimeout:
        return AdError::NetworkTimeout;
    case Code::NoNetwork:
        return AdError::NoNetwork;
    case Code::AdDisplayFailed:
        return AdError::AdDisplayFailed;
    case Code::AdLoadFailed:
        return AdError::AdLoadFailed;
    default:
        return AdError::Unspecified;
    }
}

} // namespace

MaxNetworkAdapter::MaxNetworkAdapter(Settings settings)
    : sdk(Platform::Shared<Platform::IAdSdk>()), settings(std::move(settings)) {
    // The parameter has been moved from by now and hides the member of the same name, hence the
    // explicit this.
    sdk->SetSdkKey(this->settings.SdkKey);
    if (!Engine::Text::IsBlank(this->settings.UserId)) {
        sdk->SetUserId(this->settings.UserId);
    }
    sdk->SetVerboseLogging(this->settings.VerboseLogging);
}

void MaxNetworkAdapter::Initialize() {
    // Lets only the first call through, whether the start is still running or has ended:
    // connecting the handlers again would raise each event twice.
    if (isInitialized || std::exchange(isInitializing, true)) {
        return;
    }
    sdk->OnSdkInitialized.Connect(*this, [this](Platform::IAdSdk::Configuration configuration) {
        // Both flags change before the event, so a handler finds IsInitialized() true; whether the
        // start succeeded is told only by the value raised.
        isInitializing = false;
        isInitialized = true;
        OnInitialized.Raise(configuration.isSuccessfullyInitialized);
    });
    FollowLoads(sdk->Interstitial(), AdFormat::Interstitial, nextInterstitialAdInfo);
    FollowLoads(sdk->Rewarded(), AdFormat::Rewarded, nextRewardedAdInfo);
    FollowDisplays();

    std::vector adUnitIds{settings.InterstitialAdUnitId, settings.RewardedAdUnitId, settings.BannerAdUnitId,
                          settings.MRecAdUnitId};
    // Drops the formats that are not used: with only the interstitial and banner identifiers set,
    // four entries shrink to two.
    std::erase(adUnitIds, "");
    sdk->InitializeSdk(adUnitIds);
}

void MaxNetworkAdapter::FetchInterstitial() {
    sdk->Interstitial().Load(settings.InterstitialAdUnitId);
}

bool MaxNetworkAdapter::IsInterstitialReady() const {
    // DisplayInterstitial clears the remembered ad before it calls the SDK, so this turns false at
    // once, whatever the SDK still reports.
    return nextInterstitialAdInfo && sdk->Interstitial().IsReady(settings.InterstitialAdUnitId);
}

double MaxNetworkAdapter::GetNextInterstitialRevenue() const {
    return nextInterstitialAdInfo ? nextInterstitialAdInfo->revenue : 0;
}

void MaxNetworkAdapter::DisplayInterstitial(const std::string& placementName) {
    nextInterstitialAdInfo.reset();
    sdk->Interstitial().Show(settings.InterstitialAdUnitId, placementName);
}

void MaxNetworkAdapter::FetchRewarded() {
    sdk->Rewarded().Load(settings.RewardedAdUnitId);
}

bool MaxNetworkAdapter::IsRewardedReady() const {
    return nextRewardedAdInfo && sdk->Rewarded().IsReady(settings.RewardedAdUnitId);
}

double MaxNetworkAdapter::GetNextRewardedRevenue() const {
    return nextRewardedAdInfo ? nextRewardedAdInfo->revenue : 0;
}

void MaxNetworkAdapter::DisplayRewarded(const std::string& placementName) {
    nextRewardedAdInfo.reset();
    // Cleared for each showing, or a reward earned in the previous ad would count for this one.
    rewardReceived = false;
    sdk->Rewarded().Show(settings.RewardedAdUnitId, placementName);
}

void MaxNetworkAdapter::CreateBanner() {
    sdk->Banner().Create(settings.BannerAdUnitId, settings.BannerPosition);
    // Keeps the new banner out of sight until ShowBanner.
    HideBanner();
}

void MaxNetworkAdapter::ShowBanner(const std::string& placementName) {
    sdk->Banner().SetPlacement(settings.BannerAdUnitId, placementName);
    sdk->Banner().Show(settings.BannerAdUnitId);
}

void MaxNetworkAdapter::HideBanner() {
    sdk->Banner().Hide(settings.BannerAdUnitId);
}

void MaxNetworkAdapter::DestroyBanner() {
    sdk->Banner().Destroy(settings.BannerAdUnitId);
}

void MaxNetworkAdapter::CreateMRec() {
    sdk->MRec().Create(settings.MRecAdUnitId, settings.MRecPosition);
    HideMRec();
}

void MaxNetworkAdapter::ShowMRec(const std::string& placementName) {
    sdk->MRec().SetPlacement(settings.MRecAdUnitId, placementName);
    sdk->MRec().Show(settings.MRecAdUnitId);
}

void MaxNetworkAdapter::HideMRec() {
    sdk->MRec().Hide(settings.MRecAdUnitId);
}

void MaxNetworkAdapter::DestroyMRec() {
    sdk->MRec().Destroy(settings.MRecAdUnitId);
}

void MaxNetworkAdapter::UpdateConsent(bool hasConsent) {
    sdk->SetPrivacy({.hasUserConsent = hasConsent, .isAgeRestrictedUser = false, .doNotSell = true});
}

void MaxNetworkAdapter::FollowLoads(Platform::IFullscreenAds& ads, AdFormat format,
                                    std::optional<Platform::AdInfo>& nextAdInfo) {
    // The handler runs after FollowLoads has returned, so nextAdInfo must refer to a member of the
    // adapter. It is filled before the event, so that a listener can already ask for the revenue.
    ads.OnLoaded.Connect(*this, [this, format, &nextAdInfo](const Platform::AdInfo& info) {
        nextAdInfo = info;
        OnAdFetched.Raise(format);
    });
    ads.OnLoadFailed.Connect(*this, [this, format](int code) { OnAdLoadFailed.Raise(format, ToAdError(code)); });
}

void MaxNetworkAdapter::FollowDisplays() {
    const auto completeInterstitial = [this] { OnInterstitialComplete.Raise(); };
    sdk->Interstitial().OnHidden.Connect(*this, completeInterstitial);
    sdk->Interstitial().OnDisplayFailed.Connect(*this, completeInterstitial);

    sdk->Rewarded().OnRewardReceived.Connect(*this, [this] { rewardReceived = true; });
    // Reports what has arrived by the time the ad closes: false if it was closed before
    // OnRewardReceived, true after it.
    sdk->Rewarded().OnHidden.Connect(*this, [this] { OnRewardedComplete.Raise(rewardReceived); });
    sdk->Rewarded().OnDisplayFailed.Connect(*this, [this] { OnRewardedComplete.Raise(false); });
}

} // namespace Talvek::SimpleAds::Adapters
