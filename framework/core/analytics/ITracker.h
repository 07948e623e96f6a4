#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Value.h"

namespace Talvek::Tracker {

/// One analytics back-end.
class ITracker {
public:
    virtual ~ITracker() = default;

    [[nodiscard]] virtual std::string TrackerId() const = 0;
    virtual void TrackUserId(const std::string& userId) = 0;
    virtual void TrackUserProperty(const std::string& name, const Engine::Value& value) = 0;
    virtual void TrackAdRevenue(double revenue, const std::string& adPlacement, const std::string& adFormat,
                                const std::string& currency, const Engine::ValueMap& payload) = 0;
    virtual void TrackEvent(const std::string& name, const Engine::ValueMap& parameters = {}) = 0;
    /// Takes and gives seconds.
    virtual float TrackTimer(const std::string& name, float time = 0) = 0;
    virtual void TrackPageview(const std::string& name, const Engine::ValueMap& parameters = {}) = 0;
    virtual void TrackError(const std::string& error) = 0;

    /// How many of the player's consent answers the back-end has applied. A call that waits to be sent reaches it only
    /// while it holds the answer of the moment the call was made, which then takes or drops it as it would have at
    /// once.
    [[nodiscard]] virtual std::uint64_t ConsentTerm() const { return 0; }
};

} // namespace Talvek::Tracker
