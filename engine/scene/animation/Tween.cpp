/*
 * Plays an animation as a routine that reports progress once a frame and ends on the curve's value
 * at 1.
 */
#include "engine/scene/animation/Tween.h"

#include "engine/scene/Time.h"

namespace Engine {

Routine Tween(Timing timing, std::function<void(float)> step, Action onComplete) {
    if (timing.delay > 0) {
        co_await Seconds(timing.delay);
    }
    for (float elapsed = 0; elapsed < timing.duration; elapsed += Time::Delta()) {
        step(timing.curve(elapsed / timing.duration));
        co_await NextFrame();
    }
    // A duration of 0 skips the loop, so this is then the only step.
    step(timing.curve(1));
    if (onComplete) {
        onComplete();
    }
}

} // namespace Engine
