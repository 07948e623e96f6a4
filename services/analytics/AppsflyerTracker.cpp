/*
 * Sends events, user data and ad revenue to the AppsFlyer SDK and brings its answers back. The
 * constructor does the whole start-up: it creates the scene object that receives the callbacks,
 * configures the SDK and starts it last. Event parameters and user properties are turned into text
 * on the way out. An invite link takes a round trip, during which its callback waits in
 * inviteLinkCallback until OnInviteLink is called.
 */
#include "services/analytics/AppsflyerTracker.h"

#include <utility>

#include "engine/base/Format.h"
#include "platform/Current.h"
#include "services/analytics/AppsflyerObjectBehaviour.h"

namespace Talvek::Tracker {

namespace {

Platform::IAppsFlyerSdk& Sdk() {
    return Platform::Current<Platform::IAppsFlyerSdk>();
}

} // namespace

AppsflyerTracker::AppsflyerTracker(Engine::Ref<ITrackerManager> trackerManager,
                                   Engine::Ref<Consent::IIabConsentManager> iabConsentManager, Settings settings,
                                   Engine::Ref<const Utilities::IAppReadyForSaleChecker> appReadyForSaleChecker)
    : appReadyForSaleChecker(std::move(appReadyForSaleChecker)),
      trackerManager(std::move(trackerManager)),
      iabConsentManager(std::move(iabConsentManager)),
      settings(std::move(settings)) {
    Initialize();
}

void AppsflyerTracker::Initialize() {
    auto& object = Engine::Instantiate([this](Engine::SceneObject& root) {
        root.SetName("AppsFlyerObject");
        behaviour = root.Add<AppsflyerObjectBehaviour>();
        // Set before InitSdk gets the object, so that the first answer already finds its tracker.
        behaviour->Tracker = *this;
    });

    Sdk().SetIsDebug(settings.Debug);
    Sdk().InitSdk(settings.DevKey, settings.IosAppId, object);
    if (iabConsentManager && iabConsentManager->IsGdprApplicable()) {
        Sdk().EnableTcfDataCollection();
    }
    if (!settings.OneLinkId.empty()) {
        Sdk().SetAppInviteOneLinkId(settings.OneLinkId);
    }
    if (iabConsentManager) {
        iabConsentManager->Register(*this);
    }
    Sdk().StartSdk();
}

void AppsflyerTracker::TrackUserId(const std::string& userId) {
    Sdk().SetCustomerUserId(userId);
}

void AppsflyerTracker::TrackUserProperty(const std::string& name, const Engine::Value& value) {
    if (!value.IsNull()) {
        // The map keeps earlier properties and is sent whole: if "level" is set and then "vip",
        // the second call carries both. A null value leaves the stored one as it is.
        customData[name] = value.ToString();
        Sdk().SetAdditionalData(customData);
    }
}

void AppsflyerTracker::TrackAdRevenue(double revenue, const std::string& adPlacement, const std::string& adFormat,
                                      const std::string& currency, const Engine::ValueMap& /*payload*/) {
    TrackEvent(AdImpressionEventName, {{"af_revenue", Engine::FormatNumber(revenue, "0.#####")},
                                       {"tv_ad_placement", adPlacement},
                                       {"tv_ad_format", adFormat},
                                       {"af_currency", currency},
                                       {"af_quantity", "1"}});
}

void AppsflyerTracker::TrackEvent(const std::string& name, const Engine::ValueMap& parameters) {
    // Ad revenue stops here too, while user identifiers and properties still reach the SDK in
    // debug mode.
    if (settings.Debug) {
        return;
    }
    Platform::IAppsFlyerSdk::Texts texts;
    for (const auto& [key, value] : parameters) {
        texts[key] = value.ToString();
    }
    Sdk().SendEvent(name, texts);
}

void AppsflyerTracker::UpdateConsent() {
    // The SDK reads the answers itself when it sends, so a call that waits must not outlive the answer of its making.
    if (Consent::TakeNewConsent(iabConsentManager, lastIABString)) {
        ++consentTerm;
    }
    // The exchange comes last, so the flag is used up only when a manager exists and GDPR does not
    // apply; the declaration is then made once.
    if (iabConsentManager && !iabConsentManager->IsGdprApplicable() && !std::exchange(isConsentHandled, true)) {
        Sdk().DeclareNonGdprUser();
    }
}

void AppsflyerTracker::GenerateInviteLink(const Platform::IAppsFlyerSdk::Texts& parameters,
                                          std::function<void(const std::string&)> callback) {
    inviteLinkCallback = std::move(callback);
    if (behaviour) {
        Sdk().GenerateUserInviteLink(parameters);
    } else {
        // Without the receiving object no answer could come back, so the caller gets the empty
        // link at once.
        OnInviteLink({});
    }
}

void AppsflyerTracker::OnInviteLink(const std::string& link) {
    // Empties the slot before the call, so the callback may itself ask for another link, and a
    // second answer does nothing.
    if (const auto callback = std::exchange(inviteLinkCallback, {})) {
        callback(link);
    }
}

} // namespace Talvek::Tracker
