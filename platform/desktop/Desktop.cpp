/*
 * Fills each platform interface's slot with its desktop implementation, so that code asking
 * through `Current` or `Shared` finds one. It has to run before the first such request, which
 * would throw otherwise. A second run replaces the installed objects, while holders that used
 * `Shared` keep their earlier ones.
 */
#include "platform/desktop/Desktop.h"

#include "platform/Current.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/ads/DesktopAdSdk.h"
#include "platform/desktop/ads/DesktopConsentPlatform.h"
#include "platform/desktop/analytics/DesktopAppsFlyer.h"
#include "platform/desktop/analytics/DesktopFirebase.h"
#include "platform/desktop/analytics/DesktopGameAnalytics.h"
#include "platform/desktop/android/DesktopAndroid.h"
#include "platform/desktop/notifications/DesktopNotificationCenter.h"
#include "platform/desktop/social/DesktopSocialSdk.h"

namespace Platform::Desktop {

void Install(const Settings& settings) {
    Platform::Install<IAndroid>(std::make_shared<DesktopAndroid>());
    Platform::Install<IFirebaseSdk>(std::make_shared<DesktopFirebase>());
    Platform::Install<ICrashlyticsSdk>(std::make_shared<DesktopCrashlytics>());
    Platform::Install<IGameAnalyticsSdk>(std::make_shared<DesktopGameAnalytics>());
    Platform::Install<IAppsFlyerSdk>(std::make_shared<DesktopAppsFlyer>());
    // The constructor already reads its cache from the data folder. `Expired` keeps the cached
    // values readable but makes the first fetch go to the server; `Trusted` lets a recent enough
    // cache answer that fetch without a request.
    Platform::Install<IRemoteConfigSdk>(std::make_shared<DesktopRemoteConfig>(
        settings.serverUrl, settings.isServerBuiltIn ? DesktopRemoteConfig::StoredValues::Expired
                                                     : DesktopRemoteConfig::StoredValues::Trusted));
    Platform::Install<IAdSdk>(std::make_shared<DesktopAdSdk>());
    Platform::Install<IConsentPlatform>(std::make_shared<DesktopConsentPlatform>());
    Platform::Install<ISocialSdk>(std::make_shared<DesktopSocialSdk>());
    Platform::Install<IShareSheet>(std::make_shared<DesktopShareSheet>());
    Platform::Install<INotificationCenter>(std::make_shared<DesktopNotificationCenter>(settings.openNotification));
}

} // namespace Platform::Desktop
