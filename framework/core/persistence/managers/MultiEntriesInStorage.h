#pragma once

#include "framework/core/persistence/managers/AbstractPersistenceManager.h"

namespace Talvek::Persistence {

/// Keeps each key in a storage entry of its own, without metadata, so nothing expires. A blank key is ignored.
class MultiEntriesInStorage : public AbstractPersistenceManager {
public:
    using AbstractPersistenceManager::AbstractPersistenceManager;

    /// Writes the entries that were only read, too.
    void SaveAll() override;
    [[nodiscard]] std::optional<MetaData> GetMetaData(const std::string& /*key*/) const override { return {}; }
    [[nodiscard]] std::optional<MetaDataMap> GetAllMetaData() const override { return {}; }
    /// Knows only of the entries that were set or read in this run.
    void ClearAll() override;
    void Clear(const std::string& key) override;
    [[nodiscard]] bool HasKey(const std::string& key) const override;

private:
    void Store(const std::string& key, StoredValue data, std::optional<Engine::TimeSpan> cacheExpiration) override;
    std::optional<StoredValue> Fetch(const std::string& key, Conversion convert) override;

    [[nodiscard]] std::optional<std::string> ComputeKey(const std::string& key) const;

    Engine::OrderedMap<std::string, StoredValue> dataByKey;
};

} // namespace Talvek::Persistence
