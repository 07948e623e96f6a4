#pragma once

#include "engine/base/DateTime.h"

namespace Talvek::Utilities::Misc::ClassExtention::DateExtension {

/// In whole seconds; a half goes to the even neighbour.
[[nodiscard]] double ToUnixTimestamp(Engine::DateTime dt);
/// In local time.
[[nodiscard]] Engine::DateTime FromUnixTimestamp(double timeStamp);

} // namespace Talvek::Utilities::Misc::ClassExtention::DateExtension
