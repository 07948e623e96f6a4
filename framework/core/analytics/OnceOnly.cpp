/*
 * Runs `mark` at once and passes `send` to `Saves::AfterWrite`, or does neither when already
 * marked.
 */
#include "framework/core/analytics/OnceOnly.h"

#include "engine/system/storage/Saves.h"

namespace Talvek::Tracker {

void SendOnce(bool isMarked, const Engine::Action& mark, Engine::Action send) {
    if (!isMarked) {
        mark();
        Engine::Saves::AfterWrite(std::move(send));
    }
}

} // namespace Talvek::Tracker
