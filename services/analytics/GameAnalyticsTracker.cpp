/*
 * Passes events, errors, ad views and user properties to the GameAnalytics SDK. The constructor
 * loads the stored properties and connects to the SDK's OnInitialize event, but leaves the start
 * to Initialize; the SDK's answer then goes to the base's EndInitialization. The persistence
 * manager holds both the properties and the mark of the first launch.
 */
#include "services/analytics/GameAnalyticsTracker.h"

#include "framework/core/persistence/IPersistenceManager.h"
#include "platform/Current.h"
#include "platform/analytics/IGameAnalyticsSdk.h"

namespace Talvek::Tracker {

namespace {

using AdType = Platform::IGameAnalyticsSdk::AdType;

constexpr const char* persistenceKey = "gameAnalyticsTrackerUserPropertiesDataKey";
constexpr const char* firstLaunchPrefKey = "gameanalytics_first_launch_key";

Platform::IGameAnalyticsSdk& Sdk() {
    return Platform::Current<Platform::IGameAnalyticsSdk>();
}

// The match is exact and minds case: "REWARDED" gives RewardedVideo, but "rewarded" gives
// Undefined.
AdType AdTypeOf(std::string_view adFormat) {
    if (adFormat == "INTER") {
        return AdType::Interstitial;
    }
    if (adFormat == "REWARDED") {
        return AdType::RewardedVideo;
    }
    return adFormat == "BANNER" ? AdType::Banner : AdType::Undefined;
}

} // namespace

// The parameter has been moved from by the time userProperties is set, so the data is read through
// this->persistenceManager. That needs persistenceManager to stay declared before userProperties
// in the class, since members are initialised in that order.
GameAnalyticsTracker::GameAnalyticsTracker(Engine::Ref<ITrackerManager> trackerManager,
                                           Engine::Ref<Consent::IIabConsentManager> iabConsentManager,
                                           std::shared_ptr<Persistence::IPersistenceManager> persistenceManager,
                                           GameAnalyticsTrackerConfig config)
    : BufferingTracker("GameAnalyticsTracker", std::move(trackerManager), std::move(iabConsentManager)),
      persistenceManager(std::move(persistenceManager)),
      config(config),
      userProperties(this->persistenceManager->GetData<Engine::ValueMap>(persistenceKey)) {
    if (config.IsUsingILRD) {
        Sdk().SubscribeToAdImpressions();
    }
    // Connected in the constructor, before Initialize can be called on this object, so that the
    // SDK's answer finds a listener.
    Sdk().OnInitialize.Connect(*this, &GameAnalyticsTracker::EndInitialization);
}

void GameAnalyticsTracker::Initialize() {
    Sdk().Initialize();
}

void GameAnalyticsTracker::OnInitialized() {
    TrackFirstLaunch(persistenceManager->GetData<int>(firstLaunchPrefKey) != 0,
                     [this] { persistenceManager->Set(firstLaunchPrefKey, 1); });
}

void GameAnalyticsTracker::SendEvent(const std::string& name, const Engine::ValueMap& parameters) {
    Sdk().NewDesignEvent(name, parameters);
}

void GameAnalyticsTracker::TrackUserId(const std::string& userId) {
    Sdk().SetCustomId(userId);
}

// The SDK gets the whole map each time, including what was loaded at construction. With level 3
// stored, setting vip sends both, and setting level to 4 replaces the 3.
void GameAnalyticsTracker::TrackUserProperty(const std::string& name, const Engine::Value& value) {
    userProperties.insert_or_assign(name, value);
    Sdk().SetGlobalCustomEventFields(userProperties);
    persistenceManager->Set(persistenceKey, userProperties);
}

void GameAnalyticsTracker::TrackAdRevenue(double /*revenue*/, const std::string& adPlacement,
                                          const std::string& adFormat, const std::string& /*currency*/,
                                          const Engine::ValueMap& payload) {
    // With IsUsingILRD the SDK already subscribes to ad impressions, so an event from here would
    // count the same ad twice.
    if (!config.IsUsingILRD) {
        WhenReady(
            [type = AdTypeOf(adFormat), adPlacement, payload] { Sdk().NewAdShownEvent(type, adPlacement, payload); });
    }
}

void GameAnalyticsTracker::TrackError(const std::string& error) {
    WhenReady([error] { Sdk().NewErrorEvent(error); });
}

void GameAnalyticsTracker::ApplyConsent(const Consent::IConsentProvider& /*consent*/, bool allowsAnalytics) {
    Sdk().SetEnabledEventSubmission(allowsAnalytics);
}

} // namespace Talvek::Tracker
