#pragma once

#include "tools/driver/Driver.h"

namespace Tools {

[[nodiscard]] bool IsQuestionOpen();
/// Returns once the open question takes letters and keys, as `Solve` and `Miss` do before they act.
void AwaitQuestion(Driver& driver);

/// Both answer the open question in the mode that shows, and return as soon as the game has given its verdict.
void Solve(Driver& driver);
/// Turns to the keyboard when the letters that are left can spell nothing but the answer.
void Miss(Driver& driver);

} // namespace Tools
