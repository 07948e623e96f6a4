#pragma once

#include <string>
#include <typeinfo>

namespace Talvek::Utilities {

/// A class's name as the code spells it, without its namespaces or template arguments.
[[nodiscard]] std::string TypeName(const std::type_info& type);

} // namespace Talvek::Utilities
