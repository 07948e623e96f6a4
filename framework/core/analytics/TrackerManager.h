#pragma once

#include <map>

#include "engine/base/Event.h"
#include "framework/core/analytics/ITrackerManager.h"
#include "framework/core/persistence/IPersistenceManager.h"
#include "framework/core/providers/TimeProvider.h"

namespace Talvek::Tracker {

/// Checks and logs each analytics call, then hands it to the back-ends in the order they were added, once the change
/// that it tells of is written.
class TrackerManager : public ITrackerManager {
public:
    TrackerManager(std::shared_ptr<Persistence::IPersistenceManager> persistenceManager,
                   std::shared_ptr<const Utilities::ITimeProvider> timeProvider, bool isLogEnabled);

    /// Throws: only a back-end has an id.
    [[nodiscard]] std::string TrackerId() const override;
    void TrackUserId(const std::string& userId) override;
    /// Leaves out a value that reads the same as the last one sent under that name.
    void TrackUserProperty(const std::string& name, const Engine::Value& value) override;
    void TrackAdRevenue(double revenue, const std::string& adPlacement, const std::string& adFormat,
                        const std::string& currency, const Engine::ValueMap& payload) override;
    void TrackEvent(const std::string& name, const Engine::ValueMap& parameters = {}) override;
    float TrackTimer(const std::string& name, float time = 0) override;
    void TrackPageview(const std::string& name, const Engine::ValueMap& parameters = {}) override;
    void TrackError(const std::string& error) override;

    void AddTracker(std::shared_ptr<ITracker> tracker) override;
    [[nodiscard]] const std::vector<std::shared_ptr<ITracker>>& GetTrackers() const override { return trackers; }
    void StartTimer(const std::string& name) override;
    void CancelTimer(const std::string& name) override;
    void TrackEventOnce(const std::string& name, const Engine::ValueMap& parameters = {}) override;
    [[nodiscard]] std::string GetErrorCode(const std::string& errorLabel) const override;

private:
    void FanOut(std::string logLine, std::function<void(ITracker&)> send);
    /// Sends the call to the back-ends of this moment when it runs.
    [[nodiscard]] Engine::Action Call(std::string logLine, std::function<void(ITracker&)> send);
    [[nodiscard]] Engine::Action EventCall(const std::string& name, const Engine::ValueMap& parameters);

    std::shared_ptr<Persistence::IPersistenceManager> persistenceManager;
    std::shared_ptr<const Utilities::ITimeProvider> timeProvider;
    std::vector<std::shared_ptr<ITracker>> trackers;
    std::map<std::string, Engine::DateTime> timers;
    std::map<std::string, std::string> userProperties;
};

} // namespace Talvek::Tracker
