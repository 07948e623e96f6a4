/*
 * Writes a map as text in the map's own order, so a=1 and b=2 give "a=1,b=2" with a comma as
 * separator.
 */
#include "framework/core/extensions/MiscExtension.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace Talvek::Utilities::Misc::ClassExtention::MiscExtension {

std::string ToString(const std::optional<Engine::OrderedMap<std::string, std::string>>& source,
                     std::string_view separator) {
    // Only a missing map is refused; an empty one gives an empty string.
    if (!source) {
        throw std::invalid_argument("Parameter source can not be null.");
    }
    std::vector<std::string> entries;
    for (const auto& [key, value] : *source) {
        entries.push_back(fmt::format("{}={}", key, value));
    }
    return fmt::to_string(fmt::join(entries, separator));
}

} // namespace Talvek::Utilities::Misc::ClassExtention::MiscExtension
