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
    /// Takes every finger off the screen as `Input::CancelTouches` does, and lets go at once of whatever they press or
    /// drag, with `cancelled` events, so that nothing acts: the controls that read the fingers see them cancelled in
    /// the next frame, and this hears nothing more of them.
    void CancelTouches();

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
