/*
 * Answers Android calls on the desktop with objects built from tables of named members.
 * `FindClass` and `NewObject` pick a table by the exact class name and throw for a name they do
 * not know, while the functions above them supply the answers. Ids come from small files, so they
 * stay the same from one run to the next.
 */
#include "platform/desktop/android/DesktopAndroid.h"

#include "engine/base/Digest.h"
#include "engine/base/Log.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "engine/ui/loop/FrameLoop.h"
#include "platform/desktop/android/AndroidStandIn.h"
#include "platform/desktop/android/Toast.h"

namespace Platform::Desktop {
namespace {

using StandIn = AndroidStandIn;

constexpr int SdkLevel = 34;

/// A random id that is made on first use and kept in the data folder.
std::string StoredId(std::string_view name) {
    const auto file = Engine::Folders::Data() / "device" / name;
    std::string id = Engine::Files::Read(file).value_or("");
    // A missing and an empty file are treated alike: a new id is made and stored. Deleting the
    // file therefore gives the device a new id.
    if (id.empty()) {
        id = Engine::Digest::NewGuid();
        Engine::Files::Write(file, id);
    }
    return id;
}

AndroidValue DeviceId(const AndroidArguments& /*arguments*/) {
    return StoredId("device-id");
}

AndroidValue AdvertisingInfo(const AndroidArguments& /*arguments*/) {
    // The id is read once, so both getters of this object give the same text.
    const auto id = StandIn::Answer(StoredId("advertising-id"));
    return StandIn::With({{"getAdid", id}, {"getId", id}, {"isLimitAdTrackingEnabled", StandIn::Answer(false)}});
}

AndroidValue RequestAppSetId(const AndroidArguments& arguments) {
    // The callback is copied out of `arguments`, which is only a reference and may be gone when
    // the deferred call runs. The id itself is looked up at that later moment.
    Engine::FrameLoop::Defer([callback = std::get<AndroidObject>(arguments.at(0))] {
        callback->Call("onCallback", {StoredId("app-set-id")});
    });
    return {};
}

AndroidValue DisplayToast(const AndroidArguments& arguments) {
    Toast::Show(AndroidText(arguments.at(0)));
    return {};
}

AndroidValue OpenSettingsScreen(const AndroidArguments& /*arguments*/) {
    Engine::Log::Info("The phone's settings were asked for; the desktop has none.");
    return {};
}

AndroidObject Plugin(StandIn::Members members) {
    // Callers of a plugin may hand it the activity, which is accepted and ignored. `emplace` would
    // leave a `setActivity` from the given table in place.
    members.emplace("setActivity", StandIn::Answer());
    return StandIn::With(std::move(members));
}

// Being marked as not returning lets the lookups below end with this call and without a return
// value.
[[noreturn]] void RefuseClass(std::string_view className) {
    throw std::invalid_argument(fmt::format("No such Android class: {}", className));
}

} // namespace

AndroidObject DesktopAndroid::CurrentActivity() {
    return StandIn::With({
        {"getContentResolver", StandIn::Answer(StandIn::With({}))},
        {"getIntent", StandIn::Answer(StandIn::With({{"getStringExtra", StandIn::Answer()}}))},
    });
}

AndroidObject DesktopAndroid::FindClass(std::string_view className) {
    if (className == "android.provider.Settings$Secure") {
        // `getString` ignores its arguments, so it gives the stored device id for any setting's
        // name, not just for `ANDROID_ID`.
        return StandIn::With({{"ANDROID_ID", StandIn::Answer("android_id")}, {"getString", DeviceId}});
    }
    if (className == "android.os.Build$VERSION") {
        return StandIn::With({{"SDK_INT", StandIn::Answer(SdkLevel)}});
    }
    if (className == "com.google.android.gms.ads.identifier.AdvertisingIdClient") {
        return StandIn::With({{"getAdvertisingIdInfo", AdvertisingInfo}});
    }
    RefuseClass(className);
}

AndroidObject DesktopAndroid::NewObject(std::string_view className) {
    if (className == "com.rarazuvovavodo.androidid.AndroidIdInstance") {
        // Shares its functions with the system classes above, so an id is the same whichever way
        // it is asked for.
        return Plugin({{"getDeviceId", DeviceId}, {"getAppSetId", RequestAppSetId}, {"getAdidInfo", AdvertisingInfo}});
    }
    if (className == "com.rarazuvovavodo.shortcut.AndroidShortcutInstance") {
        return Plugin({
            {"openSettings", OpenSettingsScreen},
            {"openPrivacySettings", OpenSettingsScreen},
            {"openAdsSettings", OpenSettingsScreen},
            {"openAppSettings", OpenSettingsScreen},
        });
    }
    if (className == "com.rarazuvovavodo.native_ui.NativeUIInstance") {
        return Plugin({{"displayToast", DisplayToast}});
    }
    RefuseClass(className);
}

} // namespace Platform::Desktop
