#pragma once

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/base/Event.h"

namespace Talvek::RemoteConfig {

using ConfigValues = std::map<std::string, std::string>;

/// Somewhere that settings come from.
class IRemoteConfigSource {
public:
    virtual ~IRemoteConfigSource() = default;

    /// An empty value counts as none.
    [[nodiscard]] virtual std::optional<std::string> TryGetValue(const std::string& key) const = 0;
    [[nodiscard]] virtual ConfigValues GetValues() const = 0;
};

/// A source whose values arrive over the network.
class IFetchableRemoteConfigSource : public IRemoteConfigSource {
public:
    /// Whether initialization waits for its first successful fetch.
    [[nodiscard]] virtual bool IsMandatory() const = 0;
    [[nodiscard]] virtual bool AutoFetching() const = 0;
    /// In seconds.
    [[nodiscard]] virtual float FetchInterval() const = 0;
    virtual void SetFetchInterval(float seconds) = 0;

    virtual void Fetch() = 0;

    /// Raised once at the end of each fetch, with whether it succeeded.
    Engine::Event<IFetchableRemoteConfigSource&, bool> OnFetched;
    Engine::Event<const std::exception&, const std::type_info&> OnDeserializationFailed;
};

} // namespace Talvek::RemoteConfig
