/*
 * Subtracts the present from the expiry; the clock set through SetTimeProvider tells the present,
 * and without one UTC does.
 */
#include "framework/core/persistence/MetaData.h"

#include <algorithm>

namespace Talvek::Persistence {

std::optional<Engine::TimeSpan> MetaData::GetExpirationTs() const {
    if (!ExpirationDt) {
        return std::nullopt;
    }
    const Engine::DateTime now = timeProvider ? timeProvider->Now() : Engine::DateTime::UtcNow();
    return std::max(*ExpirationDt - now, Engine::TimeSpan::zero());
}

} // namespace Talvek::Persistence
