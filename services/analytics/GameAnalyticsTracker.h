#pragma once

#include <memory>
#include <string>

#include "services/analytics/BufferingTracker.h"

namespace Talvek::Persistence {
class IPersistenceManager;
}

namespace Talvek::Tracker {

struct GameAnalyticsTrackerConfig {
    /// The SDK then takes ad revenue straight from the ad SDK, and `TrackAdRevenue` does nothing.
    bool IsUsingILRD = false;
};

/// Sends events to GameAnalytics, and remembers the user properties that go with them from one run to the next.
class GameAnalyticsTracker : public BufferingTracker {
public:
    GameAnalyticsTracker(Engine::Ref<ITrackerManager> trackerManager,
                         Engine::Ref<Consent::IIabConsentManager> iabConsentManager,
                         std::shared_ptr<Persistence::IPersistenceManager> persistenceManager,
                         GameAnalyticsTrackerConfig config);

    using BufferingTracker::Initialize;
    void Initialize() override;

    [[nodiscard]] std::string TrackerId() const override { return "gameanalytics"; }
    void TrackUserId(const std::string& userId) override;
    void TrackUserProperty(const std::string& name, const Engine::Value& value) override;
    void TrackAdRevenue(double revenue, const std::string& adPlacement, const std::string& adFormat,
                        const std::string& currency, const Engine::ValueMap& payload) override;
    void TrackError(const std::string& error) override;

    /// The SDK starts whatever the player answers to the system's question about tracking.
    void GameAnalyticsATTListenerNotDetermined() { Initialize(); }
    void GameAnalyticsATTListenerRestricted() { Initialize(); }
    void GameAnalyticsATTListenerDenied() { Initialize(); }
    void GameAnalyticsATTListenerAuthorized() { Initialize(); }

private:
    void OnInitialized() override;
    void SendEvent(const std::string& name, const Engine::ValueMap& parameters) override;
    void ApplyConsent(const Consent::IConsentProvider& consent, bool allowsAnalytics) override;

    std::shared_ptr<Persistence::IPersistenceManager> persistenceManager;
    GameAnalyticsTrackerConfig config;
    Engine::ValueMap userProperties;
};

} // namespace Talvek::Tracker
