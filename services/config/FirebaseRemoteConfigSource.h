#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "framework/online/config/IRemoteConfigSource.h"

namespace Talvek::Tracker {
class FirebaseTracker;
}

namespace Talvek::RemoteConfig {

/// The settings of Firebase Remote Config, fetched once the tracker has started the SDK that both of them use.
class FirebaseRemoteConfigSource final : public IFetchableRemoteConfigSource, public Engine::Tracked {
public:
    /// With `isDebug` every fetch asks the service.
    FirebaseRemoteConfigSource(std::shared_ptr<Tracker::FirebaseTracker> firebaseTracker, bool isMandatory,
                               bool isDebug, float cacheExpirationInSeconds, bool autoFetching,
                               float fetchIntervalInSeconds);

    [[nodiscard]] std::optional<std::string> TryGetValue(const std::string& key) const override;
    /// After a failed fetch, what the last call gave.
    [[nodiscard]] ConfigValues GetValues() const override;

    [[nodiscard]] bool IsMandatory() const override { return isMandatory; }
    [[nodiscard]] bool AutoFetching() const override { return autoFetching; }
    [[nodiscard]] float FetchInterval() const override { return fetchInterval; }
    void SetFetchInterval(float seconds) override { fetchInterval = seconds; }

    /// Does nothing while a fetch is under way.
    void Fetch() override;
    /// Whether the last fetch that failed reached the service, which gave nothing that could be used.
    [[nodiscard]] bool LastFetchWasAnswered() const;

private:
    void StartFetch();
    void OnRemoteConfigFetched();
    void EndFetch(bool success);

    std::shared_ptr<Tracker::FirebaseTracker> firebaseTracker;
    Engine::TimeSpan cacheExpiration;
    float fetchInterval;
    bool autoFetching;
    bool isMandatory;
    bool isFetching = false;
    mutable ConfigValues values;
};

} // namespace Talvek::RemoteConfig
