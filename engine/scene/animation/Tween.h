#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/animation/Curve.h"

namespace Engine {

/// How an animation spends its game time.
struct Timing {
    float duration = 0.25F;
    Curve curve = Curves::EaseInOut;
    float delay = 0;
};

/// Calls `step` each frame with the curve's progress, from its start to exactly its end, and then `onComplete`.
/// Hand it to `Component::StartRoutine` or await it; either way the callbacks never outlive that component.
Routine Tween(Timing timing, std::function<void(float)> step, Action onComplete = {});

} // namespace Engine
