#pragma once

#include "engine/scene/Component.h"

namespace Talvek::Tutorial {

/// Raises an event some seconds of game time after it is asked to.
class DelayedAction : public Engine::Component {
public:
    void StartDelayedAction() {
        Invoke(delay, [this] { action.Raise(); });
    }

    Engine::Event<> action;
    float delay = 0;
};

} // namespace Talvek::Tutorial
