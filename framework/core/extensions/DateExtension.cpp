/*
 * Converts between date-times and Unix seconds, counting in universal time so that the local zone
 * does not shift the result.
 */
#include "framework/core/extensions/DateExtension.h"

namespace Talvek::Utilities::Misc::ClassExtention::DateExtension {

double ToUnixTimestamp(Engine::DateTime dt) {
    const Engine::TimeSpan sinceEpoch = dt.ToUniversalTime() - Engine::DateTime::UnixEpoch();
    // Both 1.5 and 2.5 seconds give 2.
    return static_cast<double>(std::chrono::round<std::chrono::seconds>(sinceEpoch).count());
}

Engine::DateTime FromUnixTimestamp(double timeStamp) {
    return (Engine::DateTime::UnixEpoch() + Engine::FromSeconds(timeStamp)).ToLocalTime();
}

} // namespace Talvek::Utilities::Misc::ClassExtention::DateExtension
