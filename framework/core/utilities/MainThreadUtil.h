#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Talvek::Utilities {

/// Runs actions on the main thread: at the next frame, after a delay, or after some frame ends.
///
/// It outlives every scene, so an action that uses an object must be bound to it (`Engine::Bind`).
class MainThreadUtil : public Engine::Component {
public:
    /// Makes the dispatcher's object. The application calls it before the first scene loads.
    static void Create();

    /// May be called from any thread. Throws `std::invalid_argument` for an empty action.
    static void RunOnMainThread(Engine::Action action);
    /// The delay is in game time.
    static void StartWithDelay(Engine::Action action, float seconds);
    /// With no frame to wait for, the action runs inside the call.
    static void StartAtEndOfFrame(Engine::Action action, int numberOfFrame);

private:
    void OnCreate() override;
    void OnUpdate() override;

    static inline Engine::Ref<MainThreadUtil> instance;
};

} // namespace Talvek::Utilities
