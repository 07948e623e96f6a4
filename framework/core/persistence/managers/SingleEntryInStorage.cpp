#include "framework/core/persistence/managers/SingleEntryInStorage.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "framework/core/persistence/storage/IDataStorage.h"

namespace Talvek::Persistence {
namespace {

/// The member of that name, found ignoring case; none when the map lacks it.
template <class Members>
auto* FindMember(Members& members, std::string_view name) {
    const auto found = std::ranges::find_if(
        members, [&](const auto& member) { return Engine::Text::EqualsIgnoreCase(member.first, name); });
    return found == members.end() ? nullptr : &found->second;
}

/// Moves a member out of a parsed map, since a value can be megabytes large. A missing one is null.
Engine::Value TakeMember(Engine::Value& map, std::string_view name) {
    auto* members = map.If<Engine::ValueMap>();
    if (!members) {
        throw Engine::ValueError(fmt::format("a map with \"{}\" was expected", name));
    }
    Engine::Value* member = FindMember(*members, name);
    return member ? std::move(*member) : Engine::Value();
}

/// Reads each field of an entry's metadata that it can: the others keep the value of a new entry, since the metadata
/// only describes the value, except an expiry, which makes the entry expired. Gives what could not be read.
std::vector<std::string> ReadMetaData(const Engine::Value& written, MetaData& metaData) {
    const auto* members = written.If<Engine::ValueMap>();
    if (!members) {
        return {"Item1: a map was expected"};
    }
    std::vector<std::string> faults;
    bool isExpiryUnreadable = false;
    Engine::ForEachField<MetaData>([&](const auto& field) {
        if (const Engine::Value* member = FindMember(*members, field.name)) {
            try {
                Engine::ReadInto(*member, metaData.*field.member);
            } catch (const Engine::ValueError& error) {
                metaData.*field.member = MetaData().*field.member;
                faults.push_back(fmt::format("Item1.{}: {}", field.name, error.what()));
                isExpiryUnreadable |= field.name == "ExpirationDt";
            }
        }
    });
    // Only what can be fetched again is given an expiry, and it had better be fetched again than kept for ever.
    if (isExpiryUnreadable) {
        metaData.ExpirationDt = Engine::DateTime();
    }
    return faults;
}

struct Reading {
    RepositoryData repository;
    /// Each entry that was not read whole, and why.
    std::vector<std::string> faults;
};

/// A document whose outline is damaged cannot be read at all; a damaged entry costs only what cannot be read of it.
Reading ToRepository(Engine::Value document) {
    Engine::Value dataByKey = TakeMember(document, "DataByKey");
    auto* entries = dataByKey.If<Engine::ValueMap>();
    if (!entries) {
        throw Engine::ValueError("DataByKey: a map was expected");
    }
    Reading reading;
    reading.repository.DataByKey.reserve(entries->size());
    for (auto& [key, entry] : *entries) {
        if (!entry.If<Engine::ValueMap>()) {
            reading.faults.push_back(fmt::format("{}: a map with \"Item1\" and \"Item2\" was expected", key));
            continue;
        }
        MetaData metaData;
        for (const std::string& fault : ReadMetaData(TakeMember(entry, "Item1"), metaData)) {
            reading.faults.push_back(fmt::format("{}.{}", key, fault));
        }
        reading.repository.DataByKey.insert_or_assign(key, {metaData, StoredValue(TakeMember(entry, "Item2"))});
    }
    return reading;
}

} // namespace

SingleEntryInStorage::SingleEntryInStorage(std::string dataPath, IDataStorage& dataStorage,
                                           const ISerializer& serializer, const Utilities::ITimeProvider& timeProvider,
                                           ISaveActionNotifier* saveActionNotifier, std::string_view entryName)
    : AbstractPersistenceManager(std::move(dataPath), dataStorage, serializer, timeProvider, saveActionNotifier),
      documentKey(DocumentKey(DataPath(), dataStorage, entryName)) {
    Load();
}

std::string SingleEntryInStorage::DocumentKey(std::string_view dataPath, const IDataStorage& dataStorage,
                                              std::string_view entryName) {
    return fmt::format("{}{}{}{}", dataPath, dataPath.empty() ? "" : "/",
                       Engine::Text::IsBlank(entryName) ? defaultEntryName : entryName, dataStorage.FileExtension());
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
        Reading reading;
        try {
            reading = ToRepository(serializer.Deserialize<Engine::Value>(*text));
        } catch (const Engine::ValueError& error) {
            ReportDamage(error.what(), dataStorage.MoveAside(documentKey));
            return;
        }
        repositoryData = std::move(reading.repository);
        if (!reading.faults.empty()) {
            ReportDamage(fmt::to_string(fmt::join(reading.faults, "; ")), dataStorage.CopyAside(documentKey));
            // Mended at once, so that the next start does not find the same damage and keep another copy. Should the
            // disk refuse, the store still holds what was read.
            Engine::Log::Guard([this] { SingleEntryInStorage::SaveAll(); });
        }
    }
}

void SingleEntryInStorage::ReportDamage(std::string_view reason, std::string_view keptAs) const {
    Engine::Log::Error("SingleEntryInStorage - {} is damaged ({}) and is kept as {}", documentKey, reason, keptAs);
}

} // namespace Talvek::Persistence
