#pragma once

#include "engine/base/Event.h"

namespace Talvek::Tracker {

/// Sends what is sent once over all the runs of the game: `mark` records it first, and `send` waits until the mark is
/// written, so that a run whose disk refuses the mark sends nothing, and a later one sends it. Nothing when `isMarked`.
void SendOnce(bool isMarked, const Engine::Action& mark, Engine::Action send);

} // namespace Talvek::Tracker
