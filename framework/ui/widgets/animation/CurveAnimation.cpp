/*
 * Feeds Show a linear time in a routine, and leaves the shape of the motion to the derived class.
 */
#include "framework/ui/widgets/animation/CurveAnimation.h"

#include "engine/scene/animation/Tween.h"

namespace Zelto {

void CurveAnimation::Start(float delay) {
    StopAllRoutines();
    StartRoutine(Play(delay));
}

void CurveAnimation::OnEnable() {
    if (autoStart) {
        Start(startDelay);
    }
}

Engine::Routine CurveAnimation::Play(float delay) {
    Engine::Timing pass{duration, Engine::Curves::Linear, delay};
    const std::function<void(float)> show = [this](float time) { Show(time); };
    co_await Engine::Tween(pass, show);
    // The start delay belongs to the first pass alone; later ones wait for loopDelay.
    pass.delay = 0;
    while (loop) {
        co_await Engine::Seconds(loopDelay);
        co_await Engine::Tween(pass, show);
    }
}

} // namespace Zelto
