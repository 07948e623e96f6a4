#pragma once

#include "engine/base/Event.h"
#include "framework/core/persistence/IPersistenceManager.h"

namespace Talvek::Persistence {

class IDataStorage;
class ISaveActionNotifier;

/// What every store has: a storage, a serializer, a clock and the rules of expiry.
class AbstractPersistenceManager : public IPersistenceManager {
public:
    /// The store saves itself whenever `saveActionNotifier`, if there is one, asks for it.
    AbstractPersistenceManager(std::string dataPath, IDataStorage& dataStorage, const ISerializer& serializer,
                               const Utilities::ITimeProvider& timeProvider,
                               ISaveActionNotifier* saveActionNotifier = nullptr);
    AbstractPersistenceManager(const AbstractPersistenceManager&) = delete;
    AbstractPersistenceManager& operator=(const AbstractPersistenceManager&) = delete;

    [[nodiscard]] std::optional<Engine::DateTime> GetExpiration(const std::string& key) const override;
    [[nodiscard]] std::optional<Engine::TimeSpan> GetCacheCountdown(const std::string& key) const override;
    [[nodiscard]] bool IsCacheValid(const std::string& key) const override;
    [[nodiscard]] const std::string& DataPath() const override { return dataPath; }

protected:
    IDataStorage& dataStorage;
    const ISerializer& serializer;
    const Utilities::ITimeProvider& timeProvider;

private:
    std::string dataPath;
    Engine::Subscription saveActionRequested;
};

} // namespace Talvek::Persistence
