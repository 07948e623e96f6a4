#pragma once

#include "tools/driver/Driver.h"

namespace Tools {

/// Does `count` random things that a player could: touches, keys, changes of focus and jumps of the clock. The seed
/// fixes its own draws, though not the game's. It leaves the window focused.
void Monkey(Driver& driver, int seed, int count);

} // namespace Tools
