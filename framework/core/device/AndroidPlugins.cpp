/*
 * Passes each request by method name to an object of the Android plugin library and turns the
 * answer into a C++ value. The plugin objects are made at first use, given the activity that Init
 * stored, and then kept in a table by class name. Init therefore has to run before the first
 * request, because a plugin gets its activity only when it is made. The activity and the table are
 * emptied together for each run.
 */
#include "framework/core/device/AndroidPlugins.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Lifetime.h"
#include "engine/system/device/Application.h"
#include "platform/Current.h"
#include "platform/IAndroid.h"

namespace Talvek::Utilities::AndroidPlugins {
namespace {

using Platform::AndroidObject;
using Platform::AndroidText;

AndroidObject activity;
/// By class name. Each run makes its own, over the platform that it has installed.
std::map<std::string, AndroidObject, std::less<>> plugins;

const Engine::Lifetime::Enrolment fresh([] {
    activity = {};
    plugins.clear();
});

/// Implements the plugin library's callback interface.
template <class T>
class AndroidPluginCallback : public Platform::IAndroidObject {
public:
    explicit AndroidPluginCallback(std::function<void(const T&)> callback) : callback(std::move(callback)) {}

    Platform::AndroidValue Call(std::string_view method, const Platform::AndroidArguments& arguments) override {
        // The one member that the interface has; a call by another name throws before the callback
        // can run.
        if (method != "onCallback") {
            RefuseMember(method);
        }
        if (callback) {
            // An argument of another type, such as null, becomes a default T, so the callback
            // still runs, with an empty string in the case of the app set id.
            const T* result = std::get_if<T>(&arguments.at(0));
            callback(result ? *result : T());
        }
        return {};
    }

    Platform::AndroidValue Get(std::string_view field) override { RefuseMember(field); }

private:
    static constexpr std::string_view Interface = "com.rarazuvovavodo.shared.interfaces.Callback";

    [[noreturn]] static void RefuseMember(std::string_view name) {
        throw std::invalid_argument(fmt::format("{} has no member {}", Interface, name));
    }

    std::function<void(const T&)> callback;
};

Platform::IAndroidObject& Plugin(std::string_view className) {
    AndroidObject& plugin = plugins[std::string(className)];
    // A class name seen for the first time gets an empty entry here. If NewObject throws, the
    // entry stays empty and the next request tries again.
    if (!plugin) {
        plugin = Platform::Current<Platform::IAndroid>().NewObject(className);
        plugin->Call("setActivity", {activity});
    }
    return *plugin;
}

Platform::IAndroidObject& AndroidIdInstance() {
    return Plugin("com.rarazuvovavodo.androidid.AndroidIdInstance");
}

Platform::IAndroidObject& AndroidShortcutInstance() {
    return Plugin("com.rarazuvovavodo.shortcut.AndroidShortcutInstance");
}

Platform::IAndroidObject& NativeUIInstance() {
    return Plugin("com.rarazuvovavodo.native_ui.NativeUIInstance");
}

} // namespace

void Init() {
    activity = Platform::Current<Platform::IAndroid>().CurrentActivity();
}

std::string GetDeviceId() {
    return AndroidText(AndroidIdInstance().Call("getDeviceId"));
}

void GetAppSetId(std::function<void(const std::string&)> callback) {
    // The callback moves into a shared object, which the plugin can hold on to after this function
    // has returned.
    AndroidIdInstance().Call("getAppSetId",
                             {std::make_shared<AndroidPluginCallback<std::string>>(std::move(callback))});
}

std::optional<AndroidAdidInfo> GetAdidInfo() {
    const Platform::AndroidValue result = AndroidIdInstance().Call("getAdidInfo");
    // A null answer from the plugin means that there is no info, which is not an error.
    if (std::holds_alternative<std::monostate>(result)) {
        return std::nullopt;
    }
    auto& info = *std::get<AndroidObject>(result);
    return AndroidAdidInfo{AndroidText(info.Call("getAdid")), std::get<bool>(info.Call("isLimitAdTrackingEnabled"))};
}

void OpenSettings() {
    AndroidShortcutInstance().Call("openSettings");
}

void OpenPrivacySettings() {
    AndroidShortcutInstance().Call("openPrivacySettings");
}

void OpenAdsSettings() {
    AndroidShortcutInstance().Call("openAdsSettings");
}

void OpenAppSettings() {
    AndroidShortcutInstance().Call("openAppSettings", {std::string(Engine::Application::Identifier)});
}

void DisplayToast(const std::string& message) {
    NativeUIInstance().Call("displayToast", {message});
}

} // namespace Talvek::Utilities::AndroidPlugins
