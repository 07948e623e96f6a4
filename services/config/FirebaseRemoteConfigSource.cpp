/*
 * Offers the platform's remote config SDK as a source that can be fetched. Fetch goes through the
 * tracker's Initialize to StartFetch, and the SDK then calls OnRemoteConfigFetched. A success is
 * activated first, a failure is not, and both finish in EndFetch, which raises OnFetched. The
 * isFetching flag is set from StartFetch to EndFetch.
 */
#include "services/config/FirebaseRemoteConfigSource.h"

#include <utility>

#include "framework/online/config/RemoteConfigManager.h"
#include "platform/Current.h"
#include "platform/IRemoteConfigSdk.h"
#include "services/analytics/FirebaseTracker.h"

namespace Talvek::RemoteConfig {

namespace {

Platform::IRemoteConfigSdk& Sdk() {
    return Platform::Current<Platform::IRemoteConfigSdk>();
}

} // namespace

FirebaseRemoteConfigSource::FirebaseRemoteConfigSource(std::shared_ptr<Tracker::FirebaseTracker> firebaseTracker,
                                                       bool isMandatory, bool isDebug, float cacheExpirationInSeconds,
                                                       bool autoFetching, float fetchIntervalInSeconds)
    : firebaseTracker(std::move(firebaseTracker)),
      cacheExpiration(Engine::FromSeconds(isDebug ? 0 : cacheExpirationInSeconds)),
      fetchInterval(fetchIntervalInSeconds),
      autoFetching(autoFetching),
      isMandatory(isMandatory) {}

// An empty string from the SDK is taken as no value, so a setting that exists but is blank also
// gives nullopt.
std::optional<std::string> FirebaseRemoteConfigSource::TryGetValue(const std::string& key) const {
    std::string value = Sdk().GetValue(key);
    return value.empty() ? std::nullopt : std::optional(std::move(value));
}

ConfigValues FirebaseRemoteConfigSource::GetValues() const {
    // The copy is rebuilt from nothing after a success, so that keys which have gone from the SDK
    // do not linger. It is mutable because this const read refreshes it.
    if (Sdk().LastFetchSucceeded()) {
        values.clear();
        for (const std::string& key : Sdk().Keys()) {
            values[key] = Sdk().GetValue(key);
        }
    }
    return values;
}

void FirebaseRemoteConfigSource::Fetch() {
    if (!isFetching) {
        firebaseTracker->Initialize(Engine::Bind(this, &FirebaseRemoteConfigSource::StartFetch));
    }
}

bool FirebaseRemoteConfigSource::LastFetchWasAnswered() const {
    return Sdk().LastFetchWasAnswered();
}

void FirebaseRemoteConfigSource::StartFetch() {
    isFetching = true;
    if (RemoteConfigManager::DebugLogsEnabled) {
        Engine::Log::Info("FirebaseRemoteConfigSource - Start fetch()");
    }
    Sdk().Fetch(cacheExpiration, Engine::Bind(this, &FirebaseRemoteConfigSource::OnRemoteConfigFetched));
}

void FirebaseRemoteConfigSource::OnRemoteConfigFetched() {
    const bool success = Sdk().LastFetchSucceeded();
    if (RemoteConfigManager::DebugLogsEnabled) {
        Engine::Log::Info("FirebaseRemoteConfigSource - OnRemoteConfigFetched() LastFetchStatus={}",
                          success ? "Success" : "Failure");
    }
    if (success) {
        // Fetched values take effect only when they are activated, so success is announced from
        // this callback. Announced earlier, listeners could still read the old settings.
        Sdk().Activate(Engine::Bind(this, [this] { EndFetch(true); }));
    } else {
        EndFetch(false);
    }
}

void FirebaseRemoteConfigSource::EndFetch(bool success) {
    // Reset before the event, so that a listener which calls Fetch again at once is not ignored.
    isFetching = false;
    OnFetched.Raise(*this, success);
}

} // namespace Talvek::RemoteConfig
