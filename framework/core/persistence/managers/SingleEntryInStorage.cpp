#include "framework/core/persistence/managers/SingleEntryInStorage.h"

#include <limits>

#include "engine/base/Log.h"
#include "framework/core/persistence/storage/IDataStorage.h"

namespace Talvek::Persistence {
namespace {

/// Moves a member out of a parsed map, since a value can be megabytes large. A missing one is null.
Engine::Value TakeMember(Engine::Value& map, std::string_view name) {
    auto* members = map.If<Engine::ValueMap>();
    if (!members) {
        throw Engine::ValueError(fmt::format("a map with \"{}\" was expected", name));
    }
    for (auto& [memberName, member] : *members) {
        if (Engine::Text::EqualsIgnoreCase(memberName, name)) {
            return std::move(member);
        }
    }
    return {};
}

RepositoryData ToRepository(Engine::Value document) {
    Engine::Value dataByKey = TakeMember(document, "DataByKey");
    auto* entries = dataByKey.If<Engine::ValueMap>();
    if (!entries) {
        throw Engine::ValueError("DataByKey: a map was expected");
    }
    RepositoryData repository;
    repository.DataByKey.reserve(entries->size());
    for (auto& [key, entry] : *entries) {
        repository.DataByKey.insert_or_assign(
            key, {Engine::FromValue<MetaData>(TakeMember(entry, "Item1")), StoredValue(TakeMember(entry, "Item2"))});
    }
    return repository;
}

} // namespace

SingleEntryInStorage::SingleEntryInStorage(std::string dataPath, IDataStorage& dataStorage,
                                           const ISerializer& serializer, const Utilities::ITimeProvider& timeProvider,
                                           ISaveActionNotifier* saveActionNotifier, std::string_view entryName)
    : AbstractPersistenceManager(std::move(dataPath), dataStorage, serializer, timeProvider, saveActionNotifier),
      documentKey(fmt::format("{}{}{}{}", DataPath(), DataPath().empty() ? "" : "/",
                              Engine::Text::IsBlank(entryName) ? defaultEntryName : entryName,
                              dataStorage.FileExtension())) {
    Load();
}

void SingleEntryInStorage::SaveAll() {
    if (repositoryData.DataByKey.empty()) {
        dataStorage.Delete(documentKey);
    } else {
        dataStorage.Write(documentKey, serializer.Serialize(repositoryData));
    }
}

std::optional<MetaData> SingleEntryInStorage::GetMetaData(const std::string& key) const {
    if (!HasKey(key)) {
        return std::nullopt;
    }
    MetaData metaData = repositoryData.DataByKey.at(key).first;
    metaData.SetTimeProvider(timeProvider);
    return metaData;
}

std::optional<MetaDataMap> SingleEntryInStorage::GetAllMetaData() const {
    MetaDataMap all;
    for (const auto& [key, entry] : repositoryData.DataByKey) {
        all.insert_or_assign(key, entry.first);
    }
    return all;
}

void SingleEntryInStorage::ClearAll() {
    repositoryData.DataByKey.clear();
    SaveAll();
}

void SingleEntryInStorage::Clear(const std::string& key) {
    repositoryData.DataByKey.erase(key);
    SaveAll();
}

bool SingleEntryInStorage::HasKey(const std::string& key) const {
    return repositoryData.DataByKey.contains(key);
}

void SingleEntryInStorage::Store(const std::string& key, StoredValue data,
                                 std::optional<Engine::TimeSpan> cacheExpiration) {
    const Engine::DateTime now = timeProvider.Now();
    const bool isNew = !HasKey(key);
    auto& [metaData, held] = repositoryData.DataByKey[key];
    if (isNew) {
        metaData.CreatedDt = now;
    }
    metaData.LastUpdatedDt = now;
    metaData.ExpirationDt =
        cacheExpiration > Engine::TimeSpan::zero() ? std::optional(now + *cacheExpiration) : std::nullopt;
    held = std::move(data);
}

std::optional<StoredValue> SingleEntryInStorage::Fetch(const std::string& key, Conversion convert) {
    if (!IsCacheValid(key)) {
        return std::nullopt;
    }
    auto& [metaData, held] = repositoryData.DataByKey.at(key);
    if (metaData.AccessCount < std::numeric_limits<int>::max()) {
        ++metaData.AccessCount;
    }
    metaData.LastAccessDt = timeProvider.Now();
    try {
        return convert(held);
    } catch (const Engine::ValueError& error) {
        // What was set in this run is sound, so there the fault is the reader's.
        if (!held.If<Engine::Value>() || !dataStorage.HasKey(documentKey)) {
            throw;
        }
        // A copy, so that the sound entries are still in place should the save that follows fail.
        ReportDamage(fmt::format("{}: {}", key, error.what()), dataStorage.CopyAside(documentKey));
    }
    Clear(key);
    return std::nullopt;
}

void SingleEntryInStorage::Load() {
    if (const auto text = dataStorage.Read(documentKey)) {
        try {
            repositoryData = ToRepository(serializer.Deserialize<Engine::Value>(*text));
        } catch (const Engine::ValueError& error) {
            ReportDamage(error.what(), dataStorage.MoveAside(documentKey));
        }
    }
}

void SingleEntryInStorage::ReportDamage(std::string_view reason, std::string_view keptAs) const {
    Engine::Log::Error("SingleEntryInStorage - {} is damaged ({}) and is kept as {}", documentKey, reason, keptAs);
}

} // namespace Talvek::Persistence
