/*
 * Gathers facts about the device from the engine, the preferences and Android's own classes. The
 * device id is worked out once and from then on read from the preferences. The advertising id and
 * its tracking flag live in memory, start afresh with each run, and are read from Android as long
 * as the id is blank.
 */
#include "framework/core/device/DeviceUtilities.h"

#include <fstream>

#include "engine/base/Digest.h"
#include "engine/base/Json.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/system/device/Application.h"
#include "engine/system/device/Device.h"
#include "engine/system/device/Screen.h"
#include "engine/system/storage/Preferences.h"
#include "platform/Current.h"
#include "platform/IAndroid.h"

namespace Talvek::Utilities::DeviceUtilities {
namespace {

namespace Device = Engine::Device;
namespace Screen = Engine::Screen;
using Platform::AndroidObject;
using Platform::AndroidText;

constexpr std::string_view DeviceIdKey = "deviceId";
constexpr std::string_view NoHardwareAddress = "00000000000000000000000000000000";
constexpr float LargestPhoneInches = 6.5F;

std::string AdvertisingID;
bool trackingEnabled = true;

const Engine::Lifetime::Enrolment fresh([] {
    AdvertisingID.clear();
    trackingEnabled = true;
});

Platform::IAndroid& Android() {
    return Platform::Current<Platform::IAndroid>();
}

std::string AndroidId() {
    const AndroidObject secure = Android().FindClass("android.provider.Settings$Secure");
    return AndroidText(secure->Call(
        "getString", {Android().CurrentActivity()->Call("getContentResolver"), secure->Get("ANDROID_ID")}));
}

// Takes the first line of the wlan0 address file without its colons, so "a4:5e:60:01:02:03" gives
// "a45e60010203". A file that cannot be opened leaves the line empty, and a new GUID stands in.
// That GUID differs on each call, so only the copy that GetDeviceId stores keeps the id stable.
std::string HardwareAddressOrGuid() {
    std::string address;
    std::getline(std::ifstream("/sys/class/net/wlan0/address"), address);
    const bool isUnknown = address.empty() || address == NoHardwareAddress;
    return Engine::Text::Replace(isUnknown ? Engine::Digest::NewGuid() : address, ":", "");
}

/// Changes nothing unless every call succeeds.
void ReadAdvertisingInfo() {
    const AndroidObject client = Android().FindClass("com.google.android.gms.ads.identifier.AdvertisingIdClient");
    const auto info = std::get<AndroidObject>(client->Call("getAdvertisingIdInfo", {Android().CurrentActivity()}));
    // The id waits in a local until the flag has been read as well, since that second call can
    // still throw.
    std::string id = AndroidText(info->Call("getId"));
    trackingEnabled = !std::get<bool>(info->Call("isLimitAdTrackingEnabled"));
    AdvertisingID = std::move(id);
}

} // namespace

std::string GetUserAgent() {
    // Built on the first call and kept for the life of the process.
    static const std::string userAgent = fmt::format(
        "{0}Player/{1} ({0}WebRequest/1.0, libcurl/7.52.0-DEV) / {2} / android / {3}", Engine::Application::Name,
        Engine::Application::Version(), Device::OperatingSystem(), Device::Model());
    return userAgent;
}

std::string GetDeviceId() {
    std::string id = Engine::Preferences::GetString(DeviceIdKey);
    // Empty means that nothing is stored yet. The sources are tried in order: Android's own id,
    // then the hardware address, then a GUID. Whichever is found is hashed, so the stored id has
    // the same form in each case.
    if (id.empty()) {
        const std::string androidId = AndroidId();
        id = GetMd5Hash(androidId.empty() ? HardwareAddressOrGuid() : androidId);
        Engine::Preferences::SetString(DeviceIdKey, id);
    }
    return id;
}

std::string GetMd5Hash(std::string_view input) {
    std::string ascii;
    // Goes by UTF-16 units, so "é" adds one "?" and an emoji beyond U+FFFF adds two. Changing this
    // would change the hash of such texts.
    for (const char16_t unit : Engine::Text::ToUtf16(input)) {
        ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return Engine::Text::ToUpper(Engine::Digest::Hex(Engine::Digest::Md5(ascii)));
}

std::string GetDeviceInfoJson() {
    return Engine::WriteJson(Engine::ValueMap{
        {"os", Device::OperatingSystem()},
        {"platform", Device::PlatformName()},
        {"screenWidth", static_cast<int>(Screen::Size().x)},
        {"screenHeight", static_cast<int>(Screen::Size().y)},
        {"screenDpi", Screen::Dpi()},
        {"sdkVersion", Engine::Application::Version()},
        {"deviceName", Device::Name()},
        {"deviceVersion", Device::Model()},
        {"cpu", Device::Processor()},
        {"memory", Device::MemoryMegabytes()},
    });
}

bool HasNotch() {
    // Any inset of the safe area counts, whatever causes it.
    return Screen::SafeArea().size != Screen::Size();
}

bool IsTablet() {
    // The diagonal in pixels over the pixels per inch gives inches: 1080 x 2400 at 420 dpi is
    // about 6.3, a phone, and 1200 x 1920 at 240 dpi is about 9.4, a tablet. Exactly 6.5 still
    // counts as a phone.
    return Screen::Size().Length() / Screen::Dpi() > LargestPhoneInches;
}

int GetAndroidSdkLevel() {
    return std::get<int>(Android().FindClass("android.os.Build$VERSION")->Get("SDK_INT"));
}

std::string GetAndroidLaunchParameter(const std::string& key, const std::string& defaultValue) {
    if (key.empty()) {
        return defaultValue;
    }
    const auto intent = std::get<AndroidObject>(Android().CurrentActivity()->Call("getIntent"));
    const std::string extra = AndroidText(intent->Call("getStringExtra", {key}));
    // An extra that is there but empty is treated like a missing one.
    return extra.empty() ? defaultValue : extra;
}

void LogMemory() {
    constexpr std::uint64_t Mebibyte = 1 << 20;
    const auto [allocated, reserved] = Device::ProcessMemory();
    Engine::Log::Info("Memory Allocated={0}Mb Reserved={1}Mb Unused={2}Mb", allocated / Mebibyte, reserved / Mebibyte,
                      (reserved - std::min(allocated, reserved)) / Mebibyte);
}

void RequestAdvertisingIdentifierAsync(const AdvertisingIdentifierCallback& delegateMethod) {
    std::optional<std::string> trackingError;
    if (Engine::Text::IsBlank(AdvertisingID)) {
        try {
            ReadAdvertisingInfo();
        } catch (const std::exception& error) {
            // The error is kept rather than thrown, and the id stays blank, so the next request
            // tries again.
            trackingError = error.what();
        }
    }
    // Outside the try block, so an exception from the callback reaches the caller and is not taken
    // for a tracking error.
    if (delegateMethod) {
        // After a failure the callback is told that tracking is off, while the stored flag keeps
        // its value.
        delegateMethod(AdvertisingID, trackingEnabled && !trackingError, trackingError.value_or(""));
    }
}

} // namespace Talvek::Utilities::DeviceUtilities
