#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/persistence/IPersistenceManager.h"
#include "framework/core/utilities/TypeName.h"

namespace Talvek::Persistence {

/// The base of a record `Self` that saves and loads itself. `Self` lists its fields and sets `persistenceManager`.
template <class Self>
class Persistable {
public:
    virtual ~Persistable() = default;

    virtual void ClearCache() { persistenceManager->Clear(key); }
    [[nodiscard]] virtual bool IsCacheValid() const { return persistenceManager->IsCacheValid(key); }
    [[nodiscard]] std::optional<Engine::DateTime> GetCacheExpiration() const {
        return persistenceManager->GetExpiration(key);
    }

    /// Takes the stored fields, or else those of `GetDefault`; true when something was stored.
    virtual bool LoadFromCache() {
        const auto stored = persistenceManager->GetData<std::optional<Self>>(key);
        CopyPropertiesTo(stored ? *stored : GetDefault(), static_cast<Self&>(*this));
        return stored.has_value();
    }

    void Save() { Save(cacheDuration); }

    /// Later saves keep the duration.
    virtual void Save(std::optional<Engine::TimeSpan> duration) {
        cacheDuration = duration;
        persistenceManager->Set(key, std::optional(static_cast<const Self&>(*this)), cacheDuration);
    }

    template <Engine::Record Source, Engine::Record Destination>
    static void CopyPropertiesTo(const Source& source, Destination& dest) {
        Engine::CopyFields(source, dest);
    }

protected:
    static constexpr Engine::TimeSpan NoExpiry = std::chrono::seconds(-1);

    /// Stored under the name of its class.
    explicit Persistable(std::optional<Engine::TimeSpan> cacheDuration = NoExpiry)
        : Persistable(Utilities::TypeName(typeid(Self)), cacheDuration) {}
    explicit Persistable(std::string key, std::optional<Engine::TimeSpan> cacheDuration = NoExpiry,
                         std::string_view /*cacheNamespace*/ = {})
        : key(std::move(key)), cacheDuration(cacheDuration) {}

    [[nodiscard]] virtual Self GetDefault() const = 0;

    IPersistenceManager* persistenceManager = nullptr;
    std::string key;
    std::optional<Engine::TimeSpan> cacheDuration;
};

} // namespace Talvek::Persistence
