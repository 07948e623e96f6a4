/*
 * Assembles the consent manager and the ad service from their parts, taking the ad settings from
 * remote config with environment variables behind some of them. The consent manager comes first:
 * it is handed to MakeAdService, which starts the SDK that the consent services are waiting for.
 * Remote values are read while the ad service is being built, so they have to be loaded before
 * then to take effect.
 */
#include "game/core/pacing/AdSetup.h"

#include "engine/system/device/Environment.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "game/core/application/ApplicationManager.h"
#include "services/ads/AdService.h"
#include "services/ads/adapters/MaxNetworkAdapter.h"
#include "services/consent/AndroidGaidService.h"
#include "services/consent/IabConsentManager.h"
#include "services/consent/MaxIabConsentService.h"
#include "services/consent/MaxIdfaService.h"

namespace Zelto::AdSetup {
namespace {

using namespace Talvek::Consent;
using namespace Talvek::SimpleAds;
using Talvek::RemoteConfig::RemoteConfigManager;

constexpr int BottomCenter = 7;

/// An empty identifier would switch its format off.
std::string AdUnitId(const char* variable, const char* placeholder) {
    // The result is only the fallback given to remote config in AdapterSettings, so a remote value
    // takes precedence over both the variable and the second argument.
    const std::string id = Engine::EnvironmentVariable(variable);
    return id.empty() ? placeholder : id;
}

// The interstitial and rewarded units have a local fallback, whereas the banner and MREC units are
// given none here and depend on remote config.
Adapters::MaxNetworkAdapter::Settings AdapterSettings(const RemoteConfigManager& remote) {
    return {.SdkKey = remote.GetValue("MaxSdkKey", Engine::EnvironmentVariable("BRINDLEMOOR_AD_SDK_KEY")),
            .InterstitialAdUnitId = remote.GetValue("MaxInterstitialAdUnitIdAndroid",
                                                    AdUnitId("BRINDLEMOOR_INTERSTITIAL_AD_UNIT", "0000000000000001")),
            .RewardedAdUnitId = remote.GetValue("MaxRewardedAdUnitIdAndroid",
                                                AdUnitId("BRINDLEMOOR_REWARDED_AD_UNIT", "0000000000000002")),
            .BannerAdUnitId = remote.GetValue("MaxBannerAdUnitIdAndroid"),
            .BannerPosition = BottomCenter,
            .MRecAdUnitId = remote.GetValue("MaxMRecAdUnitIdAndroid"),
            .MRecPosition = BottomCenter};
}

} // namespace

std::shared_ptr<IIabConsentManager> MakeConsentManager() {
    // Both of the SDK's services wait for its start, and the consent service has to hear of it first.
    return IabConsentManager::IabConsentManagerBuilder()
        .UseIabConsentService(std::make_shared<MaxIabConsentService>())
        .UseGaidService(std::make_shared<AndroidGaidService>("XXXXX-XXXXX-XXXXX-XXXXX", false))
        .UseIdfaService(std::make_shared<MaxIdfaService>())
        .UseTracker(Talvek::Utilities::TalvekTracker::Instance())
        .Build();
}

std::shared_ptr<IAdService> MakeAdService(Engine::Ref<IIabConsentManager> consent,
                                          Engine::Ref<INoInternetDisplayer> noInternetDisplayer) {
    const auto& remote = RemoteConfigManager::Instance();
    // Only an exact "Y" puts rewarded ads first; any other value, such as "y" or "true", leaves
    // interstitials first.
    const bool isRewardedFirst = remote.GetValue("LoadRewardedFirst", "N") == "Y";
    // The adapter receives its settings as they stand at this call. The banner is switched on
    // below, but its unit identifier comes from remote config alone, so showing one depends on
    // that value.
    return AdService::Builder(std::make_shared<Adapters::MaxNetworkAdapter>(AdapterSettings(remote)))
        .UseIabConsentManager(std::move(consent))
        .WithFetchPriority(isRewardedFirst ? FetchPriority::RewardedFirst : FetchPriority::InterstitialFirst)
        .SetAppReadyForSale(ApplicationManager::Instance(), {false, false, false, true}, /*shouldDisplayMREC=*/false,
                            /*shouldDisplayBanner=*/true)
        .WithNoInternetDisplayer(std::move(noInternetDisplayer))
        .Build();
}

} // namespace Zelto::AdSetup
