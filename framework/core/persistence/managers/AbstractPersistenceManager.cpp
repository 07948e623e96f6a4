/*
 * Ties a store to save requests and works out expiry from the metadata that GetMetaData gives,
 * against the clock passed in.
 */
#include "framework/core/persistence/managers/AbstractPersistenceManager.h"

#include "framework/core/persistence/SaveOnQuitSingleton.h"

namespace Talvek::Persistence {

AbstractPersistenceManager::AbstractPersistenceManager(std::string dataPath, IDataStorage& dataStorage,
                                                       const ISerializer& serializer,
                                                       const Utilities::ITimeProvider& timeProvider,
                                                       ISaveActionNotifier* saveActionNotifier)
    : dataStorage(dataStorage), serializer(serializer), timeProvider(timeProvider), dataPath(std::move(dataPath)) {
    if (saveActionNotifier) {
        // SaveAll is virtual, so a request runs the derived class's version and must not arrive
        // before that class is constructed.
        saveActionRequested = saveActionNotifier->SaveActionRequested.Subscribe(this, &IPersistenceManager::SaveAll);
    }
}

std::optional<Engine::DateTime> AbstractPersistenceManager::GetExpiration(const std::string& key) const {
    const auto metaData = GetMetaData(key);
    // Empty both for an absent entry and for one that never expires; IsCacheValid tells them
    // apart.
    return metaData ? metaData->ExpirationDt : std::nullopt;
}

std::optional<Engine::TimeSpan> AbstractPersistenceManager::GetCacheCountdown(const std::string& key) const {
    const auto expiration = GetExpiration(key);
    return expiration ? std::optional(*expiration - timeProvider.Now()) : std::nullopt;
}

bool AbstractPersistenceManager::IsCacheValid(const std::string& key) const {
    const auto metaData = GetMetaData(key);
    // The comparison is strict: an entry that expires at 12:00:00 is already invalid at 12:00:00.
    return metaData && (!metaData->ExpirationDt || *metaData->ExpirationDt > timeProvider.Now());
}

} // namespace Talvek::Persistence
