#pragma once

#include <optional>

#include "engine/base/Record.h"
#include "framework/core/providers/TimeProvider.h"

namespace Talvek::Persistence {

/// The expiry and access statistics that a document keeps beside each value.
class MetaData {
public:
    void SetTimeProvider(const Utilities::ITimeProvider& provider) { timeProvider = &provider; }
    /// The lifetime that is left, never below zero; nothing for an entry that does not expire.
    [[nodiscard]] std::optional<Engine::TimeSpan> GetExpirationTs() const;

    std::optional<Engine::DateTime> ExpirationDt;
    int AccessCount = 0;
    Engine::DateTime CreatedDt;
    Engine::DateTime LastAccessDt;
    Engine::DateTime LastUpdatedDt;

    static constexpr auto Fields() {
        return std::tuple{
            Engine::Field{"ExpirationDt", &MetaData::ExpirationDt},
            Engine::Field{"AccessCount", &MetaData::AccessCount},
            Engine::Field{"CreatedDt", &MetaData::CreatedDt},
            Engine::Field{"LastAccessDt", &MetaData::LastAccessDt},
            Engine::Field{"LastUpdatedDt", &MetaData::LastUpdatedDt},
        };
    }

private:
    const Utilities::ITimeProvider* timeProvider = nullptr;
};

} // namespace Talvek::Persistence
