#pragma once

#include "framework/ui/widgets/animation/CurveAnimation.h"

namespace Zelto {

/// Moves its target along curves, from the place on the screen where it was created.
class TranslateAnimation : public CurveAnimation {
public:
    void StartMoving() { Start(0); }
    /// Leaves the target where it is.
    void StopMoving() { StopAllRoutines(); }

    float translationDeltaX = 0;
    float translationDeltaY = 0;
    Engine::Curve translationX = Engine::Curves::Pulse;
    Engine::Curve translationY = Engine::Curves::Pulse;

private:
    void OnCreate() override { originalPosition = Animated().WorldPosition(); }
    void Show(float time) override {
        const Engine::Vec2 offset(translationDeltaX * translationX(time), translationDeltaY * translationY(time));
        Animated().SetWorldPosition(originalPosition + offset);
    }

    Engine::Vec2 originalPosition;
};

} // namespace Zelto
