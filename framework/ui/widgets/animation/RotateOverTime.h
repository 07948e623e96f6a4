#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/animation/Curve.h"

namespace Zelto {

/// Turns its object by a curve's share of `startRotation`, once or in a loop.
class RotateOverTime : public Engine::Component {
public:
    void Animate() { isAnimated = true; }
    /// Puts the object back as it was built.
    void StopAnimation();

    Engine::Curve animCurve = Engine::Curves::Linear;
    /// Degrees, anticlockwise.
    float startRotation = 0;
    float duration = 1;
    bool isLooping = true;
    /// Waits at `startRotation` until it is animated.
    bool initForTransitionIn = false;
    bool autoStart = false;

private:
    void OnCreate() override;
    void OnStart() override { isAnimated = isAnimated || autoStart; }
    void OnUpdate() override;

    float time = 0;
    float endRotation = 0;
    bool isAnimated = false;
};

} // namespace Zelto
