#pragma once

#include <string_view>

namespace Fuzzing {

/// What each program does with one input. An exception, whether it escapes or is logged, is a finding.
void Try(std::string_view input);

/// Makes a finding of a promise that the input has broken.
void Require(bool holds, std::string_view promise);

} // namespace Fuzzing
