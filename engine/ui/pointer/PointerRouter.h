#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/SceneObject.h"
#include "engine/system/input/Input.h"
#include "engine/ui/pointer/PointerEvents.h"

namespace Engine {

/// Turns each frame's touches and wheel into calls of the handlers under them.
class PointerRouter {
public:
    void Dispatch();
    /// Lets go of whatever is pressed or dragged, with `cancelled` events, so that nothing acts.
    void CancelAll();

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        /// A shield that rises after this does not take the touch from what it began on.
        std::uint64_t beganInFrame = 0;
        bool dragging = false;
        bool left = false;
    };

    static void Press(Finger& finger);
    static void Move(Finger& finger);
    static void Release(Finger& finger);

    std::map<int, Finger> fingers;
};

} // namespace Engine
