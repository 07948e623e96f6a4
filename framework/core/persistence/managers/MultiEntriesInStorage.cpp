#include "framework/core/persistence/managers/MultiEntriesInStorage.h"

#include "engine/base/Log.h"
#include "framework/core/persistence/storage/IDataStorage.h"

namespace Talvek::Persistence {

void MultiEntriesInStorage::SaveAll() {
    IDataStorage::Values values;
    for (const auto& [key, held] : dataByKey) {
        values.emplace_back(key, serializer.Serialize(held));
    }
    dataStorage.Write(values);
}

void MultiEntriesInStorage::ClearAll() {
    std::vector<std::string> keys;
    for (const auto& [key, held] : dataByKey) {
        keys.push_back(key);
    }
    dataStorage.Delete(keys);
    dataByKey.clear();
}

void MultiEntriesInStorage::Clear(const std::string& key) {
    if (const auto computed = ComputeKey(key)) {
        dataStorage.Delete(*computed);
        dataByKey.erase(*computed);
    }
}

bool MultiEntriesInStorage::HasKey(const std::string& key) const {
    const auto computed = ComputeKey(key);
    return computed && (dataByKey.contains(*computed) || dataStorage.HasKey(*computed));
}

void MultiEntriesInStorage::Store(const std::string& key, StoredValue data,
                                  std::optional<Engine::TimeSpan> /*cacheExpiration*/) {
    if (const auto computed = ComputeKey(key)) {
        dataByKey.insert_or_assign(*computed, std::move(data));
    }
}

std::optional<StoredValue> MultiEntriesInStorage::Fetch(const std::string& key, Conversion convert) {
    const auto computed = ComputeKey(key);
    if (!computed) {
        return std::nullopt;
    }
    try {
        if (dataByKey.contains(*computed)) {
            return convert(dataByKey.at(*computed));
        }
        if (const auto text = dataStorage.Read(*computed)) {
            StoredValue value = convert(StoredValue(serializer.Deserialize<Engine::Value>(*text)));
            dataByKey.insert_or_assign(*computed, value);
            return value;
        }
    } catch (const Engine::ValueError& error) {
        Engine::Log::Warning("MultiEntriesInStorage - {} cannot be read ({}); its default is used", *computed,
                             error.what());
    }
    return std::nullopt;
}

std::optional<std::string> MultiEntriesInStorage::ComputeKey(const std::string& key) const {
    if (Engine::Text::IsBlank(key)) {
        return std::nullopt;
    }
    return Engine::Text::IsBlank(DataPath()) ? key : DataPath() + "." + key;
}

} // namespace Talvek::Persistence
