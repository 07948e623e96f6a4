/*
 * Fills the debug console with a value that tells whether ads are disabled and with actions that
 * show a device id in a toast or open one of the device's settings pages. OnStartup hands the
 * console static methods, so the actions need no object, and each one passes its work on to
 * AndroidPlugins.
 */
#include "game/core/application/DebugOptions.h"

#include "engine/ui/debug/DebugConsole.h"
#include "framework/core/device/AndroidPlugins.h"
#include "framework/core/utilities/MainThreadUtil.h"

namespace Zelto {

namespace AndroidPlugins = Talvek::Utilities::AndroidPlugins;

DebugOptions& DebugOptions::Current() {
    static DebugOptions options;
    return options;
}

void DebugOptions::OnStartup() {
    const auto console = Engine::DebugConsole::Instance();
    if (!console) {
        return;
    }
    // The console receives a function, so the value is read from Current() when the console calls
    // it and not at registration.
    console->AddValue("DisableAds", [] { return fmt::to_string(Current().DisableAds()); });
    console->AddAction("Idfv", Idfv);
    console->AddAction("Adid", Adid);
    console->AddAction("DeviceId", DeviceId);
    console->AddAction("OpenSettings", OpenSettings);
    console->AddAction("OpenPrivacySettings", OpenPrivacySettings);
    console->AddAction("OpenAdsSettings", OpenAdsSettings);
    console->AddAction("OpenAppSettings", OpenAppSettings);
}

void DebugOptions::Idfv() {
    AndroidPlugins::GetAppSetId([](const std::string& id) {
        // The id is copied into the inner function, because the reference may no longer be valid
        // when the main thread gets to it.
        Talvek::Utilities::MainThreadUtil::RunOnMainThread([id] { AndroidPlugins::DisplayToast(id); });
    });
}

void DebugOptions::Adid() {
    const auto info = AndroidPlugins::GetAdidInfo();
    // Without advertising info both places in the text stay empty, and the toast still appears.
    const std::string isLimited = info ? fmt::to_string(info->IsLimitAdTrackingEnabled) : "";
    AndroidPlugins::DisplayToast(fmt::format("IsLimitAdTrackingEnabled={0} => {1}", isLimited, info ? info->Gaid : ""));
}

void DebugOptions::DeviceId() {
    AndroidPlugins::DisplayToast(AndroidPlugins::GetDeviceId());
}

void DebugOptions::OpenSettings() {
    AndroidPlugins::OpenSettings();
}

void DebugOptions::OpenPrivacySettings() {
    AndroidPlugins::OpenPrivacySettings();
}

void DebugOptions::OpenAdsSettings() {
    AndroidPlugins::OpenAdsSettings();
}

void DebugOptions::OpenAppSettings() {
    AndroidPlugins::OpenAppSettings();
}

} // namespace Zelto
