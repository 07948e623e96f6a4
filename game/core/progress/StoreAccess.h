#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/persistence/IPersistenceManager.h"

namespace Zelto {

/// The value of `key`. One that only `oldStore` holds is copied into `store` at once.
template <class T>
[[nodiscard]] std::optional<T> ReadOrMigrate(Talvek::Persistence::IPersistenceManager& store,
                                             Talvek::Persistence::IPersistenceManager& oldStore,
                                             const std::string& key) {
    if (auto value = store.GetData<std::optional<T>>(key)) {
        return value;
    }
    auto value = oldStore.GetData<std::optional<T>>(key);
    if (value) {
        store.Set(key, *value);
    }
    return value;
}

/// The record of `key`, or null. The store then shares it and lets go of its parsed JSON, which is many times larger.
template <class T>
[[nodiscard]] std::shared_ptr<T> ReadShared(Talvek::Persistence::IPersistenceManager& store, const std::string& key) {
    auto record = store.GetData<std::shared_ptr<T>>(key);
    if (record) {
        store.Set(key, record, std::nullopt, false);
    }
    return record;
}

} // namespace Zelto
