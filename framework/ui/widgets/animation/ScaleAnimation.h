#pragma once

#include "framework/ui/widgets/animation/CurveAnimation.h"

namespace Zelto {

/// Adds a curve's share of `scaleDelta` to the scale that its target was built with.
class ScaleAnimation : public CurveAnimation {
public:
    void StartScaling(float delay = 0) { Start(delay); }
    /// Leaves the scale where it is.
    void StopScaling() { StopAllRoutines(); }

    Engine::Vec2 scaleDelta;
    Engine::Curve scaleX = Engine::Curves::Pulse;
    Engine::Curve scaleY = Engine::Curves::Pulse;

private:
    void OnCreate() override { originalScale = Animated().LocalScale(); }
    void Show(float time) override {
        Animated().SetLocalScale(originalScale + scaleDelta * Engine::Vec2(scaleX(time), scaleY(time)));
    }

    Engine::Vec2 originalScale;
};

} // namespace Zelto
