#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace Platform {

/// The remote-configuration SDK. Fetched values become readable only once they have been activated.
class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;

    /// Values younger than `cacheExpiration` count as fetched without a request. Both calls answer on a later frame.
    virtual void Fetch(Engine::TimeSpan cacheExpiration, Engine::Action onDone) = 0;
    virtual void Activate(Engine::Action onDone) = 0;
    [[nodiscard]] virtual bool LastFetchSucceeded() const = 0;
    /// Whether the last fetch that failed had an answer from the service, which could not be used.
    [[nodiscard]] virtual bool LastFetchWasAnswered() const = 0;

    /// Empty for an unknown key.
    [[nodiscard]] virtual std::string GetValue(const std::string& key) const = 0;
    [[nodiscard]] virtual std::vector<std::string> Keys() const = 0;
};

} // namespace Platform
