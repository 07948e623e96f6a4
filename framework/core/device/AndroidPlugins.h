#pragma once

#include <functional>
#include <optional>
#include <string>

/// The bridge to Talvek's Android plugin library. A failure on the Android side reaches the caller as an exception.
namespace Talvek::Utilities::AndroidPlugins {

struct AndroidAdidInfo {
    /// The advertising id.
    std::string Gaid;
    bool IsLimitAdTrackingEnabled = false;
};

/// Keeps the current activity for the plugins. The application calls it once the first scene has loaded.
void Init();

[[nodiscard]] std::string GetDeviceId();
/// Calls back later, on a thread of the plugin's choosing.
void GetAppSetId(std::function<void(const std::string&)> callback);
[[nodiscard]] std::optional<AndroidAdidInfo> GetAdidInfo();

void OpenSettings();
void OpenPrivacySettings();
void OpenAdsSettings();
void OpenAppSettings();

void DisplayToast(const std::string& message);

} // namespace Talvek::Utilities::AndroidPlugins
