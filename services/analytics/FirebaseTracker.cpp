/*
 * Drives Firebase Analytics and Crashlytics behind the BufferingTracker base. The constructor
 * calls Initialize, which asks the SDK to check its dependencies; the answer reaches
 * OnDependenciesChecked, which passes it to the base through EndInitialization. OnInitialized then
 * hooks the log and reports the registration time and the first launch. User IDs, properties and
 * errors go through WhenReady instead of straight to the SDKs.
 */
#include "services/analytics/FirebaseTracker.h"

#include <cstdint>

#include "engine/system/storage/Preferences.h"
#include "framework/core/extensions/DateExtension.h"
#include "platform/Current.h"

namespace Talvek::Tracker {

namespace {

namespace Preferences = Engine::Preferences;

constexpr const char* firstLaunchPrefKey = "first_launch_key";
constexpr const char* regTsKey = "RegTs";
constexpr const char* initTimerEvent = "init_firebase";

Platform::IFirebaseSdk& Analytics() {
    return Platform::Current<Platform::IFirebaseSdk>();
}

Platform::ICrashlyticsSdk& Crashlytics() {
    return Platform::Current<Platform::ICrashlyticsSdk>();
}

/// When the game first ran, in Unix seconds.
std::string RegistrationTime() {
    // Only the first call writes the time, and later runs read the same text back. The cast drops
    // the fraction, so 1700000000.9 is stored as "1700000000".
    if (!Preferences::HasKey(regTsKey)) {
        const double now = Utilities::Misc::ClassExtention::DateExtension::ToUnixTimestamp(Engine::DateTime::UtcNow());
        Preferences::SetString(regTsKey, std::to_string(static_cast<std::int64_t>(now)));
    }
    return Preferences::GetString(regTsKey);
}

} // namespace

FirebaseTracker::FirebaseTracker(Engine::Ref<ITrackerManager> trackerManager,
                                 Engine::Ref<Consent::IIabConsentManager> iabConsentManager)
    : BufferingTracker("FirebaseTracker", std::move(trackerManager), std::move(iabConsentManager)) {
    Initialize();
}

void FirebaseTracker::Initialize() {
    if (IsInitialized() || isInitializing) {
        return;
    }
    // Raised before the check is requested, because a callback that ran at once would lower it
    // first, and raising it afterwards would block each later Initialize.
    isInitializing = true;
    if (const auto& manager = Manager()) {
        manager->StartTimer(initTimerEvent);
    }
    Analytics().CheckAndFixDependencies(Engine::Bind(this, &FirebaseTracker::OnDependenciesChecked));
}

void FirebaseTracker::OnDependenciesChecked(Platform::IFirebaseSdk::DependencyStatus status) {
    // Lowered whatever the outcome, so after a failed check only IsInitialized can keep Initialize
    // from trying again.
    isInitializing = false;
    const bool isAvailable = status == Platform::IFirebaseSdk::DependencyStatus::Available;
    if (!isAvailable) {
        Engine::Log::Warning("FirebaseTracker - Initialize() dependencyStatus=Unavailable");
    }
    EndInitialization(isAvailable);
}

void FirebaseTracker::OnInitialized() {
    // Hooked before the other steps, so that lines they log reach Crashlytics too.
    logHook = Engine::Log::AddHook([](Engine::Log::Level, std::string_view line) { Crashlytics().Log(line); });
    Trace("OnInitialized()");

    TrackUserProperty(regTsKey, RegistrationTime());
    // Any stored number but 0 means that the first launch has been reported. The callback saves at
    // once, so that the mark survives a run that ends abruptly.
    TrackFirstLaunch(Preferences::GetInt(firstLaunchPrefKey) != 0, [] {
        Preferences::SetInt(firstLaunchPrefKey, 1);
        Preferences::Save();
    });
    if (const auto& manager = Manager()) {
        manager->TrackTimer(initTimerEvent);
    }
}

void FirebaseTracker::SendEvent(const std::string& name, const Engine::ValueMap& parameters) {
    Analytics().LogEvent(name, parameters);
}

void FirebaseTracker::TrackUserId(const std::string& userId) {
    WhenReady([userId] {
        Analytics().SetUserId(userId);
        Crashlytics().SetUserId(userId);
    });
}

void FirebaseTracker::TrackUserProperty(const std::string& name, const Engine::Value& value) {
    // The value becomes text at the time of the call, so a delayed run still sends what the caller
    // passed.
    WhenReady([name, text = value.ToString()] {
        Analytics().SetUserProperty(name, text);
        Crashlytics().SetCustomKey(name, text);
    });
}

void FirebaseTracker::TrackAdRevenue(double /*revenue*/, const std::string& /*adPlacement*/,
                                     const std::string& /*adFormat*/, const std::string& /*currency*/,
                                     const Engine::ValueMap& payload) {
    TrackEvent(Platform::IFirebaseSdk::AdImpressionEvent, payload);
}

void FirebaseTracker::TrackError(const std::string& error) {
    WhenReady([error] { Crashlytics().ReportNonFatal(error); });
}

// The two SDKs follow different choices. If the player accepts DevelopAndImproveProducts but
// allowsAnalytics is false, Crashlytics collects while Analytics does not.
void FirebaseTracker::ApplyConsent(const Consent::IConsentProvider& consent, bool allowsAnalytics) {
    using namespace Consent::IabPurpose;
    Analytics().SetConsent({
        .adStorage = consent.IsPurposesAccepted(StoreInformation),
        .analyticsStorage = allowsAnalytics,
        .adUserData = consent.IsPurposesAccepted(CreatePersonalisedAd | SelectPersonalisedContent),
        .adPersonalization = consent.IsPurposesAccepted(CreatePersonalisedAd | SelectPersonalisedAd),
    });
    Analytics().SetAnalyticsCollectionEnabled(allowsAnalytics);
    Crashlytics().SetCollectionEnabled(consent.IsPurposesAccepted(DevelopAndImproveProducts));
}

} // namespace Talvek::Tracker
