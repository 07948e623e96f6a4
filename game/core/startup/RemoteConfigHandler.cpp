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
constexpr float FetchIntervalSeconds = 3800;
constexpr float TimeoutSeconds = 10;

void HandleInitialization(const Engine::Action& callback) {
    const auto onInitialized = [callback](bool success) {
        if (!success) {
            ApplicationManager::DisplayErrorPopup("NO_INTERNET", [callback] { HandleInitialization(callback); });
        } else if (callback) {
            callback();
        }
    };
    RemoteConfigManager::Instance().Initialize(onInitialized, TimeoutSeconds);
}

} // namespace

void InitializeRemoteConfig(const Engine::Action& callback) {
    auto& manager = RemoteConfigManager::Instance();
    manager.AddSource(std::make_shared<FirebaseRemoteConfigSource>(
        Talvek::Utilities::TalvekTracker::Instance().GetTracker<Talvek::Tracker::FirebaseTracker>(),
        /*isMandatory=*/true, /*isDebug=*/false, CacheExpirationSeconds, /*autoFetching=*/true, FetchIntervalSeconds));
    manager.TickProvider()->SetTickInterval(1);
    HandleInitialization(callback);
}

} // namespace Zelto::RemoteConfigHandler
