#pragma once

#include "framework/core/persistence/managers/AbstractPersistenceManager.h"

namespace Talvek::Persistence {

/// A whole document: each value beside its metadata.
struct RepositoryData {
    Engine::OrderedMap<std::string, std::pair<MetaData, StoredValue>> DataByKey;

    static constexpr auto Fields() { return std::tuple{Engine::Field{"DataByKey", &RepositoryData::DataByKey}}; }
};

/// The metadata of a document without its values.
struct RepositoryMetaData {
    MetaDataMap MetaDataByKey;
};

/// Keeps all its keys in one document, which is read when the store is built and written whole by every save.
///
/// A document that turns out to be damaged is kept aside before anything replaces it.
class SingleEntryInStorage : public AbstractPersistenceManager {
public:
    static constexpr std::string_view defaultEntryName = "all_data";

    SingleEntryInStorage(std::string dataPath, IDataStorage& dataStorage, const ISerializer& serializer,
                         const Utilities::ITimeProvider& timeProvider,
                         ISaveActionNotifier* saveActionNotifier = nullptr,
                         std::string_view entryName = defaultEntryName);

    /// The storage's key of the document of that path.
    [[nodiscard]] static std::string DocumentKey(std::string_view dataPath, const IDataStorage& dataStorage,
                                                 std::string_view entryName = defaultEntryName);

    /// An empty store has no document.
    void SaveAll() override;
    [[nodiscard]] std::optional<MetaData> GetMetaData(const std::string& key) const override;
    [[nodiscard]] std::optional<MetaDataMap> GetAllMetaData() const override;
    void ClearAll() override;
    void Clear(const std::string& key) override;
    [[nodiscard]] bool HasKey(const std::string& key) const override;

private:
    void Store(const std::string& key, StoredValue data, std::optional<Engine::TimeSpan> cacheExpiration) override;
    std::optional<StoredValue> Fetch(const std::string& key, Conversion convert) override;

    void Load();
    void ReportDamage(std::string_view reason, std::string_view keptAs) const;

    std::string documentKey;
    RepositoryData repositoryData;
};

} // namespace Talvek::Persistence
