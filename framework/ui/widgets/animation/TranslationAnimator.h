#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/animation/Curve.h"

namespace Zelto {

/// Moves its object along a curve, from wherever it is, each time it is asked to.
class TranslationAnimator : public Engine::Component {
public:
    void Animate() { StartRoutine(Play(Transform().WorldPosition())); }

    Engine::Curve animationCurve = Engine::Curves::Pulse;
    Engine::Vec2 deltaTranslation;
    float duration = 0;

private:
    Engine::Routine Play(Engine::Vec2 defaultPos);
};

} // namespace Zelto
