/*
 * Registers a Firebase source with the remote configuration manager and starts the manager, going
 * back to an error popup until a start succeeds. InitializeRemoteConfig sets the source up;
 * HandleInitialization then makes each attempt, so a retry does not add a second source. The
 * caller's callback travels through the attempts and runs only on success.
 */
#include "game/core/startup/RemoteConfigHandler.h"

#include "framework/core/analytics/TalvekTracker.h"
#include "framework/core/providers/TickProvider.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "game/core/application/ApplicationManager.h"
#include "services/analytics/FirebaseTracker.h"
#include "services/config/FirebaseRemoteConfigSource.h"

namespace Zelto::RemoteConfigHandler {
namespace {

using namespace Talvek::RemoteConfig;

constexpr float CacheExpirationSeconds = 3600;
// 200 seconds above CacheExpirationSeconds, so the values of one fetch have expired when the next
// is due.
constexpr float FetchIntervalSeconds = 3800;
constexpr float TimeoutSeconds = 10;

void HandleInitialization(const Engine::Action& callback, const std::weak_ptr<FirebaseRemoteConfigSource>& source) {
    // Captured by value, so both outlive this call; the weak pointer leaves the source's lifetime
    // to its owners.
    const auto onInitialized = [callback, source](bool success) {
        if (!success) {
            // A server that answers with an error, or with a document that cannot be read, was reached all the same.
            const auto held = source.lock();
            // A source that no longer exists counts as not reached and gives "NO_INTERNET".
            ApplicationManager::DisplayErrorPopup(held && held->LastFetchWasAnswered() ? "GENERIC" : "NO_INTERNET",
                                                  [callback, source] { HandleInitialization(callback, source); });
        } else if (callback) {
            callback();
        }
    };
    RemoteConfigManager::Instance().Initialize(onInitialized, TimeoutSeconds);
}

} // namespace

void InitializeRemoteConfig(const Engine::Action& callback) {
    auto& manager = RemoteConfigManager::Instance();
    const auto source = std::make_shared<FirebaseRemoteConfigSource>(
        Talvek::Utilities::TalvekTracker::Instance().GetTracker<Talvek::Tracker::FirebaseTracker>(),
        /*isMandatory=*/true, /*isDebug=*/false, CacheExpirationSeconds, /*autoFetching=*/true, FetchIntervalSeconds);
    manager.AddSource(source);
    manager.TickProvider()->SetTickInterval(1);
    HandleInitialization(callback, source);
}

} // namespace Zelto::RemoteConfigHandler
