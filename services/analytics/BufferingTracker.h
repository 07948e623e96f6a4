#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "framework/core/analytics/ITrackerManager.h"
#include "services/consent/IIabConsentManager.h"

namespace Talvek::Tracker {

/// The base of the back-ends whose SDK takes a while to start: it keeps their calls until then, in order.
class BufferingTracker : public ITracker, public Consent::IConsentRequirable, public Engine::Tracked {
public:
    /// Asks the SDK to start.
    virtual void Initialize() = 0;
    /// Calls back at once when the SDK is ready, else when its start has ended, well or not.
    void Initialize(Engine::Action callback);

    void TrackEvent(const std::string& name, const Engine::ValueMap& parameters = {}) override;
    float TrackTimer(const std::string& name, float time = 0) override;
    void TrackPageview(const std::string& name, const Engine::ValueMap& parameters = {}) override;

    void UpdateConsent() override;
    void HandleDataDeletion() override {}
    [[nodiscard]] std::uint64_t ConsentTerm() const override { return consentTerm; }

protected:
    /// `logName` opens the back-end's lines in the log. Without a consent manager no consent is ever applied.
    BufferingTracker(std::string logName, Engine::Ref<ITrackerManager> trackerManager,
                     Engine::Ref<Consent::IIabConsentManager> iabConsentManager);

    /// Gets names and values in the narrow form that the SDKs accept.
    virtual void SendEvent(const std::string& name, const Engine::ValueMap& parameters) = 0;
    /// Runs once, as soon as the SDK is ready and ahead of the calls that were kept.
    virtual void OnInitialized() = 0;
    virtual void ApplyConsent(const Consent::IConsentProvider& consent, bool allowsAnalytics) = 0;

    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    /// Empty once the manager has gone.
    [[nodiscard]] const Engine::Ref<ITrackerManager>& Manager() const { return trackerManager; }
    void EndInitialization(bool success);
    /// Sends "first_launch" to this back-end alone, in the first run whose mark of it is written.
    void TrackFirstLaunch(bool isMarked, const Engine::Action& mark);
    void WhenReady(Engine::Action action);
    void Trace(std::string_view line) const;

    static constexpr const char* firstLaunchEvent = "first_launch";

private:
    void DispatchBufferedActions();

    std::string logName;
    Engine::Ref<ITrackerManager> trackerManager;
    Engine::Ref<Consent::IIabConsentManager> iabConsentManager;
    std::vector<Engine::Action> bufferedActions;
    std::vector<Engine::Action> initCallbacks;
    std::string lastIABString;
    std::uint64_t consentTerm = 0;
    bool isInitialized = false;
};

} // namespace Talvek::Tracker
