/*
 * Starts up in two steps: InitializeSdk keeps the ad units and defers the consent question, and
 * FinishStart runs once the dialog has closed, or straight away if nothing has to be asked.
 */
#include "platform/desktop/ads/DesktopAdSdk.h"

#include "engine/ui/loop/FrameLoop.h"
#include "platform/Current.h"
#include "platform/desktop/ads/DesktopConsentPlatform.h"

namespace Platform::Desktop {

DesktopAdSdk& DesktopAdSdk::Installed() {
    // Throws std::bad_cast if another SDK is the current one.
    return dynamic_cast<DesktopAdSdk&>(Current<IAdSdk>());
}

void DesktopAdSdk::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    adUnits = adUnitIds;
    Engine::FrameLoop::Defer(
        [finish = Engine::Bind(this, &DesktopAdSdk::FinishStart)] { DesktopConsentPlatform::AskIfNeeded(finish); });
}

IAdSdk::Configuration DesktopAdSdk::SdkConfiguration() const {
    return {.isSuccessfullyInitialized = isInitialized, .isInGdprRegion = DesktopConsentPlatform::IsGdprApplicable()};
}

void DesktopAdSdk::FinishStart() {
    // Set first, because the configuration raised below reports it.
    isInitialized = true;
    if (verboseLogging) {
        Engine::Log::Info("The ad SDK has started with {} ad units.", adUnits.size());
    }
    OnSdkInitialized.Raise(SdkConfiguration());
}

} // namespace Platform::Desktop
