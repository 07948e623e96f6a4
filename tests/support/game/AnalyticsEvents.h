#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/analytics/FakeTracker.h"
#include "framework/core/analytics/TalvekTracker.h"

namespace Testing {

/// Collects the analytics events that the game sends.
class AnalyticsEvents {
public:
    /// Call it once the game has been launched.
    void Watch() const { Talvek::Utilities::TalvekTracker::Instance().AddTracker(spy); }
    /// The parameters of each event of that name, oldest first.
    [[nodiscard]] std::vector<Engine::ValueMap> Named(const std::string& name) const { return spy->byName[name]; }

private:
    struct Spy : Talvek::Utilities::FakeTracker {
        void TrackEvent(const std::string& name, const Engine::ValueMap& parameters) override {
            byName[name].push_back(parameters);
        }

        std::map<std::string, std::vector<Engine::ValueMap>> byName;
    };

    std::shared_ptr<Spy> spy = std::make_shared<Spy>();
};

} // namespace Testing
