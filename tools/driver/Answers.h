#pragma once

#include "tools/driver/Driver.h"

namespace Tools {

[[nodiscard]] bool IsQuestionOpen();

/// Both answer the open question in the mode that shows, and return as soon as the game has given its verdict.
void Solve(Driver& driver);
/// Turns to the keyboard when the letters that are left can spell nothing but the answer.
void Miss(Driver& driver);

} // namespace Tools
