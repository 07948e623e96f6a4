#pragma once

#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"

namespace Talvek::Utilities::Misc::ClassExtention::UriExtension {

using Parameters = Engine::OrderedMap<std::string, std::string>;

/// Unescapes nothing. The values of a name that comes twice are joined by ",".
[[nodiscard]] Parameters DecodeQueryParameters(std::string_view uri);
/// Writes the query again, escaped, with each of `parameters` in place of the earlier values of its name.
[[nodiscard]] std::string BuildUrl(std::string_view uri, const Parameters& parameters = {});
/// What lies between the host and the query; "/" at least.
[[nodiscard]] std::string_view AbsolutePath(std::string_view uri);

} // namespace Talvek::Utilities::Misc::ClassExtention::UriExtension
