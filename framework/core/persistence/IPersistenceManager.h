#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/core/persistence/MetaData.h"
#include "framework/core/persistence/serialization/ISerializer.h"

namespace Talvek::Persistence {

using MetaDataMap = Engine::OrderedMap<std::string, MetaData>;

/// A typed key-value store. It takes whatever `Engine::WriteTo` can write; a failure of its storage throws.
///
/// A `shared_ptr` is shared with the store: the next save writes what its object holds by then, and `GetData` of the
/// same type gives that very object back. Anything else is copied in and out.
class IPersistenceManager {
public:
    virtual ~IPersistenceManager() = default;

    /// Without a duration above zero the entry never expires.
    template <class T>
    void Set(const std::string& key, T data, std::optional<Engine::TimeSpan> cacheExpiration = {}, bool save = true) {
        using Held = std::conditional_t<std::convertible_to<T, std::string_view>, std::string, T>;
        Store(key, StoredValue(Held(std::move(data))), cacheExpiration);
        if (save) {
            SaveAll();
        }
    }

    /// The default stands in for an entry that is absent, expired or unreadable.
    template <class T>
    T GetData(const std::string& key, T defaultValue = {}) {
        auto found = Fetch(key, [](const StoredValue& held) { return StoredValue(ISerializer::ConvertData<T>(held)); });
        return found ? std::move(*found).template Take<T>() : std::move(defaultValue);
    }

    virtual void SaveAll() = 0;
    [[nodiscard]] virtual std::optional<MetaData> GetMetaData(const std::string& key) const = 0;
    [[nodiscard]] virtual std::optional<MetaDataMap> GetAllMetaData() const = 0;
    virtual void ClearAll() = 0;
    virtual void Clear(const std::string& key) = 0;
    [[nodiscard]] virtual std::optional<Engine::DateTime> GetExpiration(const std::string& key) const = 0;
    /// Negative once the entry has expired.
    [[nodiscard]] virtual std::optional<Engine::TimeSpan> GetCacheCountdown(const std::string& key) const = 0;
    [[nodiscard]] virtual bool IsCacheValid(const std::string& key) const = 0;
    /// Also true for an entry that has expired.
    [[nodiscard]] virtual bool HasKey(const std::string& key) const = 0;
    /// The store's path, or the prefix of its keys.
    [[nodiscard]] virtual const std::string& DataPath() const = 0;

protected:
    /// Gives the held value as the type that the reader asked for, or throws `Engine::ValueError`.
    using Conversion = StoredValue (*)(const StoredValue&);

private:
    virtual void Store(const std::string& key, StoredValue data, std::optional<Engine::TimeSpan> cacheExpiration) = 0;
    virtual std::optional<StoredValue> Fetch(const std::string& key, Conversion convert) = 0;
};

} // namespace Talvek::Persistence
