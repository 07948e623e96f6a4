/*
 * Turns what other modules announce into events, page views, timers and errors on the single
 * TalvekTracker instance. The StartTracking functions connect handlers from the anonymous
 * namespace to events of the bug report, notification, navigation and remote config modules, while
 * the API one adds a middleware to the default request options. The handlers share no state, apart
 * from a flag that stops the report of an unreadable config value from setting off another. A
 * remote config timer spans two handlers: adding a source starts it, and the outcome of the fetch
 * tracks or cancels it.
 */
#include "services/analytics/EventTrackers.h"

#include <utility>

#include "framework/core/analytics/TalvekTracker.h"
#include "framework/core/extensions/UriExtension.h"
#include "framework/core/utilities/TypeName.h"
#include "framework/online/api/ApiRequest.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "framework/ui/navigation/PopupView.h"
#include "framework/ui/navigation/ScreenView.h"
#include "services/bugreport/BugReportManager.h"
#include "services/notifications/LocalNotifsManager.h"

namespace Talvek::Tracker {

namespace {

using RemoteConfig::IFetchableRemoteConfigSource;
using RemoteConfig::IRemoteConfigSource;

ITrackerManager& Analytics() {
    return Utilities::TalvekTracker::Instance();
}

// The lambda keeps the pointer and not a copy of the text, so the name must outlive the
// connection. The string literals passed in below do.
void TrackAs(Engine::Event<>& event, const char* name) {
    event.Connect([name] { Analytics().TrackEvent(name); });
}

// A notification with ID 7 and a variant of B sends "notif/7/clicked" with the parameter
// "variant_B". Without that key the event still goes out, with empty parameters.
void TrackNotificationOpened(int notificationID, const std::string& /*action*/, const Engine::ValueMap& customData) {
    Engine::ValueMap parameters;
    if (customData.contains("variant")) {
        parameters["variant"] = "variant_" + customData.at("variant").ToString();
    }
    Analytics().TrackEvent(fmt::format("notif/{}/clicked", notificationID), parameters);
}

void TrackScreenShown(const Navigation::ScreenView& screen) {
    Analytics().TrackPageview("Screen_" + screen.Name());
}

void TrackPopupOpened(const Navigation::PopupView& popup) {
    if (!popup.Identifier.empty()) {
        Analytics().TrackPageview("Popup_" + popup.Identifier);
    }
}

// A popup closed without a result still sends the "result" key, with an empty value.
void TrackPopupClosed(const Navigation::PopupView& popup, const Navigation::PopupResultRef& result) {
    if (!popup.Identifier.empty()) {
        Analytics().TrackEvent("ClosePopup_" + popup.Identifier,
                               {{"result", result ? result->Name() : Engine::Value()}});
    }
}

// typeid looks at the object behind the reference, so a source gives the same name whether it
// arrives as IRemoteConfigSource or as IFetchableRemoteConfigSource. Starting, tracking and
// cancelling must all take the name from here, or the timer would not be found again.
std::string FetchTimerOf(const IRemoteConfigSource& source) {
    return fmt::format("rc_timer_{}_fetched", Utilities::TypeName(typeid(source)));
}

void TrackSourceAdded(const IRemoteConfigSource& source) {
    // Only a fetchable source can reach TrackSourceFetched, so a timer started for another kind
    // would stay open.
    if (dynamic_cast<const IFetchableRemoteConfigSource*>(&source)) {
        Analytics().StartTimer(FetchTimerOf(source));
    }
}

void TrackSourceFetched(const IFetchableRemoteConfigSource& source, bool success) {
    const std::string prefix = "rc_" + Utilities::TypeName(typeid(source));
    if (success) {
        Analytics().TrackEvent(prefix + "_fetched");
        Analytics().TrackTimer(FetchTimerOf(source));
    } else {
        Analytics().TrackEvent(prefix + "_failsToFetch");
        Analytics().CancelTimer(FetchTimerOf(source));
    }
}

void TrackUnreadableValue(const std::exception& error, const std::type_info& type) {
    // A back-end may itself read a remote value for each event, and fail at that too.
    static bool isReporting = false;
    // The exchange raises the flag and hands back its former value, so a nested call sees true and
    // leaves before it can recurse.
    if (std::exchange(isReporting, true)) {
        return;
    }
    Engine::Log::Guard([&] {
        const std::string name = Utilities::TypeName(type);
        Analytics().TrackEvent("rc_deserialization_failed", {{"id", name}, {"error_message", error.what()}});
        Analytics().TrackError("rc_deserialization_failed_" + name);
    });
    // The flag comes down only if control gets past the guarded block. Left up, it would silence
    // all later reports.
    isReporting = false;
}

} // namespace

// The timings go only with a success and the error message only with a failure, while the status
// code goes with both. The event takes its name from the path, so "/v1/items" becomes
// "Api/v1/items".
void TrackingApiMiddleware::CheckResponse(Api::IApiRequest& request, Api::IApiResponse& response) {
    const bool success = response.State() == Api::ResponseState::Success;
    Engine::ValueMap parameters{{"Success", success}, {"StatusCode", response.StatusCode()}};
    if (success) {
        parameters["ConnectionTime"] = response.ConnectionTimeMs();
        parameters["DownloadTime"] = response.DownloadTimeMs();
        parameters["ResponseTime"] = response.TotalTimeMs();
    } else {
        parameters["ServiceError"] = response.ErrorMessage();
    }
    const auto path = Utilities::Misc::ClassExtention::UriExtension::AbsolutePath(request.Uri());
    Analytics().TrackEvent(fmt::format("Api{}", path), parameters);
}

// The default options are shared, so a second call would add a second middleware and report each
// response twice.
void ApiEventTracker::StartTracking() {
    Api::ApiRequest::DefaultOptions.Middlewares.push_back(std::make_shared<TrackingApiMiddleware>());
}

void BugReportEventTracker::StartTracking() {
    TrackAs(BugReport::BugReportManager::OnFormOpened, "bug_report_open_form");
    TrackAs(BugReport::BugReportManager::OnFormSubmitted, "bug_report_submit_form");
    TrackAs(BugReport::BugReportManager::OnFormClosed, "bug_report_close_form");
}

void LocalNotifsEventTracker::StartTracking() {
    Notifs::LocalNotifsManager::Instance()->OnNotificationOpened.Connect(TrackNotificationOpened);
}

void NavigationEventTracker::StartTracking() {
    Navigation::ScreenView::OnScreenShown.Connect(TrackScreenShown);
    Navigation::PopupView::OnPopupOpened.Connect(TrackPopupOpened);
    Navigation::PopupView::OnPopupClosed.Connect(TrackPopupClosed);
}

void RemoteConfigEventTracker::StartTracking() {
    auto& manager = RemoteConfig::RemoteConfigManager::Instance();
    TrackAs(manager.OnInit, "rc_initilized");
    manager.OnSourceAdded.Connect(TrackSourceAdded);
    manager.OnSourceFetched.Connect(TrackSourceFetched);
    manager.OnRemoteConfigDeserializationFailed.Connect(TrackUnreadableValue);
}

} // namespace Talvek::Tracker
