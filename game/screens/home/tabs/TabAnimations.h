/*
 * Scales a target between its original size and maxScale. All four transitions go through Play, so
 * a new one replaces whichever is running.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/animation/Curve.h"

namespace Zelto {

/// Makes part of a tab swell and shrink back.
class TabAnimations : public Engine::Component {
public:
    void TransitionIn() { Play(originalScale, {maxScale, maxScale}, transitionDurationIn, transitionInCurve); }
    // Starts from maxScale whatever the current scale is, so cutting a swelling short makes the
    // target jump first.
    void TransitionOut() { Play({maxScale, maxScale}, originalScale, transitionDurationOut, transitionOutCurve); }
    // A duration of 0 keeps the same path, including the stop of a running tween.
    void TransitionInImmediate() { Play(originalScale, {maxScale, maxScale}, 0, transitionInCurve); }
    void TransitionOutImmediate() { Play({maxScale, maxScale}, originalScale, 0, transitionOutCurve); }

    Engine::Ref<Engine::SceneObject> target;
    float maxScale = 1.5F;
    float transitionDurationIn = 0.2F;
    float transitionDurationOut = 0.2F;
    Engine::Curve transitionInCurve = Engine::Curves::EaseOut;
    Engine::Curve transitionOutCurve = Engine::Curves::EaseInOut;

private:
    // Must run before a transition, which would otherwise use a scale of 1.
    void OnCreate() override { originalScale = target->Transform().LocalScale(); }

    void Play(Engine::Vec2 from, Engine::Vec2 to, float duration, const Engine::Curve& curve);

    Engine::Vec2 originalScale{1, 1};
};

} // namespace Zelto
