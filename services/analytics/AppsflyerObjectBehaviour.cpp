/*
 * Receives the attribution SDK's callbacks, parses those that carry JSON and passes the results to
 * the tracker while the reference to it holds. Failures of conversion data and of app-open
 * attribution end in the log. A failed invite link goes on to the tracker as well, because a
 * caller may be waiting for it.
 */
#include "services/analytics/AppsflyerObjectBehaviour.h"

#include "engine/base/Json.h"
#include "services/analytics/AppsflyerTracker.h"

namespace Talvek::Tracker {

void AppsflyerObjectBehaviour::onConversionDataSuccess(const std::string& data) {
    Trace("onConversionDataSuccess()");
    if (Tracker) {
        Tracker->OnConversion(data, Engine::ParseJson(data).AsMap());
    }
}

void AppsflyerObjectBehaviour::onConversionDataFail(const std::string& error) {
    Trace("onConversionDataFail() " + error);
}

void AppsflyerObjectBehaviour::onAppOpenAttribution(const std::string& data) {
    Trace("onAppOpenAttribution()");
    if (Tracker) {
        Tracker->OnAttribution(data, Engine::ParseJson(data).AsMap());
    }
}

void AppsflyerObjectBehaviour::onAppOpenAttributionFailure(const std::string& error) {
    Trace("onAppOpenAttributionFailure() " + error);
}

void AppsflyerObjectBehaviour::onInviteLinkGenerated(const std::string& link) {
    Trace("onInviteLinkGenerated() " + link);
    if (Tracker) {
        Tracker->OnInviteLink(link);
    }
}

void AppsflyerObjectBehaviour::onInviteLinkGeneratedFailure(const std::string& error) {
    Trace("onInviteLinkGeneratedFailure() " + error);
    if (Tracker) {
        // The empty link stands for failure and releases the waiting callback.
        Tracker->OnInviteLink({});
    }
}

void AppsflyerObjectBehaviour::onOpenStoreLinkGenerated(const std::string& link) {
    Trace("onOpenStoreLinkGenerated() " + link);
}

void AppsflyerObjectBehaviour::Trace(std::string_view line) const {
    // Reads the tracker's private manager as a friend class; without a tracker or a manager
    // nothing is logged.
    if (Tracker && Tracker->trackerManager && Tracker->trackerManager->IsLogEnabled()) {
        Engine::Log::Info("AppsflyerObjectBehaviour - {}", line);
    }
}

} // namespace Talvek::Tracker
