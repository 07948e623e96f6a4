/*
 * Declares the tracker that feeds Firebase Analytics and Crashlytics. The public methods take the
 * calls, and the private overrides fill in steps of BufferingTracker: what to do once ready, how
 * to send one event and how to apply consent.
 */
#pragma once

#include <string>

#include "engine/base/Log.h"
#include "platform/analytics/IFirebaseSdk.h"
#include "services/analytics/BufferingTracker.h"

namespace Talvek::Tracker {

/// Sends events to Firebase Analytics, and errors with the log that led to them to Crashlytics.
class FirebaseTracker : public BufferingTracker {
public:
    /// Starts the SDK.
    FirebaseTracker(Engine::Ref<ITrackerManager> trackerManager,
                    Engine::Ref<Consent::IIabConsentManager> iabConsentManager);

    using BufferingTracker::Initialize;
    // Final because the constructor calls it: a subclass's override would not run from there.
    void Initialize() final;

    [[nodiscard]] std::string TrackerId() const override { return "firebase"; }
    void TrackUserId(const std::string& userId) override;
    void TrackUserProperty(const std::string& name, const Engine::Value& value) override;
    /// Sends only the payload.
    void TrackAdRevenue(double revenue, const std::string& adPlacement, const std::string& adFormat,
                        const std::string& currency, const Engine::ValueMap& payload) override;
    void TrackError(const std::string& error) override;

private:
    void OnDependenciesChecked(Platform::IFirebaseSdk::DependencyStatus status);
    void OnInitialized() override;
    void SendEvent(const std::string& name, const Engine::ValueMap& parameters) override;
    void ApplyConsent(const Consent::IConsentProvider& consent, bool allowsAnalytics) override;

    // Set in OnInitialized and held as a member, so that the handle outlives that method.
    Engine::Log::HookHandle logHook;
    // True from the request for the dependency check until its answer, to keep a second Initialize
    // from starting another.
    bool isInitializing = false;
};

} // namespace Talvek::Tracker
