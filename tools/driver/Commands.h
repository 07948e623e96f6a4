#pragma once

#include <iosfwd>
#include <string>

#include "tools/driver/Driver.h"

namespace Tools {

/// Runs one command a line, and writes the answers of those that have one. Blank lines and lines that start with "#"
/// are skipped. The first command that fails ends the script with a `DriverError` that names its line.
void RunScript(Driver& driver, std::istream& script, std::ostream& answers);

/// What each command takes and does, one a line, for the help.
[[nodiscard]] std::string CommandList();

} // namespace Tools
