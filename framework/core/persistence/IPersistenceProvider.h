#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/core/persistence/IPersistenceManager.h"

namespace Talvek::Persistence {

/// Looks up stores by their id.
class IPersistenceProvider {
public:
    virtual ~IPersistenceProvider() = default;

    virtual IPersistenceManager& GetPersistenceManager(const std::string& id) = 0;
};

/// Builds the store of an id on its first request and keeps it, so that no two managers share a document.
class CachingPersistenceProvider : public IPersistenceProvider {
public:
    using Factory = std::function<std::shared_ptr<IPersistenceManager>(const std::string& id)>;

    explicit CachingPersistenceProvider(Factory create) : create(std::move(create)) {}

    IPersistenceManager& GetPersistenceManager(const std::string& id) override {
        auto& manager = managers[id];
        if (!manager) {
            manager = create(id);
        }
        return *manager;
    }

private:
    Factory create;
    std::map<std::string, std::shared_ptr<IPersistenceManager>> managers;
};

} // namespace Talvek::Persistence
