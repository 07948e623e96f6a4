/*
 * Adds up frame time while animated, and turns that into an angle through the curve.
 */
#include "framework/ui/widgets/animation/RotateOverTime.h"

#include "engine/scene/Time.h"

namespace Zelto {

void RotateOverTime::StopAnimation() {
    isAnimated = false;
    Transform().SetRotation(endRotation);
}

void RotateOverTime::OnCreate() {
    // Read before the start rotation is applied, so that StopAnimation can return to it.
    endRotation = Transform().Rotation();
    if (initForTransitionIn) {
        Transform().SetRotation(startRotation);
    }
}

void RotateOverTime::OnUpdate() {
    if (!isAnimated) {
        return;
    }
    time += Engine::Time::Delta();
    if (time > duration && isLooping) {
        // Keeps the overshoot: with a duration of 1, a time of 1.05 becomes 0.05.
        time -= duration;
    } else if (time > duration) {
        isAnimated = false;
    }
    Transform().SetRotation(startRotation * animCurve(Engine::Clamp01(time / duration)));
}

} // namespace Zelto
