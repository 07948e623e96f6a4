/*
 * Implements the whole analytics interface with calls that do nothing and return fixed or empty
 * results. One shared object serves the callers of `Instance`; `SetInstance` swaps it, and the
 * action enrolled in `Held` puts a new one in its place.
 */
#pragma once

#include "engine/base/Lifetime.h"
#include "framework/core/analytics/ITrackerManager.h"

namespace Talvek::Utilities {

/// An analytics facade that sends nothing.
class FakeTracker : public Tracker::ITrackerManager {
public:
    static FakeTracker& Instance() { return *Held(); }
    // The tracker must not be null, because `Instance` dereferences it unchecked. A reference
    // taken from `Instance` earlier does not keep the replaced object alive.
    static void SetInstance(std::shared_ptr<FakeTracker> tracker) { Held() = std::move(tracker); }

    [[nodiscard]] std::string TrackerId() const override { return "fakeTracker"; }
    void TrackUserId(const std::string& /*userId*/) override {}
    void TrackUserProperty(const std::string& /*name*/, const Engine::Value& /*value*/) override {}
    void TrackAdRevenue(double /*revenue*/, const std::string& /*adPlacement*/, const std::string& /*adFormat*/,
                        const std::string& /*currency*/, const Engine::ValueMap& /*payload*/) override {}
    void TrackEvent(const std::string& /*name*/, const Engine::ValueMap& /*parameters*/ = {}) override {}
    // Gives 0 whatever time is passed in, and no timer is kept.
    float TrackTimer(const std::string& /*name*/, float /*time*/ = 0) override { return 0; }
    void TrackPageview(const std::string& /*name*/, const Engine::ValueMap& /*parameters*/ = {}) override {}
    void TrackError(const std::string& /*error*/) override {}

    // The back-end is not stored, so `GetTrackers` stays empty and `GetTracker` finds null.
    void AddTracker(std::shared_ptr<ITracker> /*tracker*/) override {}
    [[nodiscard]] const std::vector<std::shared_ptr<ITracker>>& GetTrackers() const override { return noTrackers; }
    void StartTimer(const std::string& /*name*/) override {}
    void CancelTimer(const std::string& /*name*/) override {}
    void TrackEventOnce(const std::string& /*name*/, const Engine::ValueMap& /*parameters*/ = {}) override {}
    [[nodiscard]] std::string GetErrorCode(const std::string& /*errorLabel*/) const override { return {}; }

private:
    static std::shared_ptr<FakeTracker>& Held() {
        static auto instance = std::make_shared<FakeTracker>();
        // Being static, it enrols once, on the first use of `Held`. The action drops whatever
        // `SetInstance` installed.
        static const Engine::Lifetime::Enrolment fresh([] { instance = std::make_shared<FakeTracker>(); });
        return instance;
    }

    // Exists because `GetTrackers` returns a reference and needs a lasting object to refer to.
    std::vector<std::shared_ptr<ITracker>> noTrackers;
};

} // namespace Talvek::Utilities
