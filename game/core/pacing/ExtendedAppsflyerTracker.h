#pragma once

#include <string>

#include "services/analytics/AppsflyerTracker.h"

namespace Zelto {

/// The game's attribution back-end, which sends only the events that the remote configuration lists.
class ExtendedAppsflyerTracker final : public Talvek::Tracker::AppsflyerTracker {
public:
    ExtendedAppsflyerTracker();

    void TrackEvent(const std::string& eventName, const Engine::ValueMap& parameters = {}) override;
};

} // namespace Zelto
