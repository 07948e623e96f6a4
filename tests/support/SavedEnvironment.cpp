/*
 * Copies each `NAME=value` string, and on destruction empties the environment before setting them
 * again, so variables added meanwhile vanish too.
 */
#include "tests/support/SavedEnvironment.h"

#include <cstdlib>

#include <unistd.h>

namespace Testing {

SavedEnvironment::SavedEnvironment() {
    for (char** variable = environ; *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
    }
}

SavedEnvironment::~SavedEnvironment() {
    clearenv();
    for (const std::string& variable : variables) {
        // Only the first equals sign separates, so a value may contain more.
        const auto equals = variable.find('=');
        setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
    }
}

} // namespace Testing
