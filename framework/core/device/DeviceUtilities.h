#pragma once

#include <functional>
#include <string>
#include <string_view>

/// What only the device knows.
namespace Talvek::Utilities::DeviceUtilities {

[[nodiscard]] std::string GetUserAgent();
/// Made once for each installation, and kept in the preferences.
[[nodiscard]] std::string GetDeviceId();
/// In upper-case hexadecimal. Each character beyond ASCII counts as "?".
[[nodiscard]] std::string GetMd5Hash(std::string_view input);
[[nodiscard]] std::string GetDeviceInfoJson();

[[nodiscard]] bool HasNotch();
[[nodiscard]] bool IsTablet();
[[nodiscard]] int GetAndroidSdkLevel();
/// A text extra of the intent that launched the application.
[[nodiscard]] std::string GetAndroidLaunchParameter(const std::string& key, const std::string& defaultValue = {});

void LogMemory();

/// The error is empty on success.
using AdvertisingIdentifierCallback =
    std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;
/// Calls back before it returns. An id that has been read once is not asked for again.
void RequestAdvertisingIdentifierAsync(const AdvertisingIdentifierCallback& delegateMethod);

} // namespace Talvek::Utilities::DeviceUtilities
