#pragma once

#include "tools/driver/Driver.h"

namespace Tools {

/// Plays on from wherever the game stands until `count` more questions are answered rightly, and stops at the last
/// verdict. It takes the open quizzes world by world, then those that it can buy, and last the daily question.
void Play(Driver& driver, int count);
/// Plays on in the same way until a question is open and takes letters and keys, and answers nothing.
void Reach(Driver& driver);

} // namespace Tools
