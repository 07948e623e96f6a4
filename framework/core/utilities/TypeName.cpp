/*
 * Demangles the compiler's type name, or takes it raw when that fails, and trims it to the last
 * part.
 */
#include "framework/core/utilities/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace Talvek::Utilities {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    // Template arguments go first because their own colons would mislead the search below.
    name = name.substr(0, name.find('<'));
    const auto lastColon = name.rfind(':');
    return std::string(lastColon == std::string_view::npos ? name : name.substr(lastColon + 1));
}

} // namespace Talvek::Utilities
