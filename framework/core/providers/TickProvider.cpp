/*
 * Raises OnTick from an endless scene routine in real seconds, or by hand in the fake, which stays
 * silent until StartTick.
 */
#include "framework/core/providers/TickProvider.h"

#include "framework/core/utilities/ComponentSingleton.h"

namespace Talvek::Utilities {

EngineTickProvider& EngineTickProvider::Instance() {
    return SceneService<EngineTickProvider>("EngineTickProvider");
}

void EngineTickProvider::StartTick() {
    // The flag is set as it is read, so a second call starts no second routine.
    if (!std::exchange(isInit, true)) {
        StartRoutine(TickEvery(TickInterval()));
    }
}

Engine::Routine EngineTickProvider::TickEvery(float seconds) {
    while (true) {
        OnTick.Raise();
        co_await Engine::RealSeconds(seconds);
    }
}

void FakeTickProvider::FakeTick() {
    if (isStarted) {
        OnTick.Raise();
    }
}

} // namespace Talvek::Utilities
