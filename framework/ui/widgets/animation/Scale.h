#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/animation/Curve.h"

namespace Zelto {

/// Scales its object from one size to another, from its first frame and again whenever it is enabled.
class Scale : public Engine::Component {
public:
    /// Adds a run from the target's present scale; empty without a target.
    static Engine::Ref<Scale> ScaleTo(const Engine::Ref<Engine::SceneObject>& target, Engine::Vec2 scale,
                                      float duration, Engine::Curve easeType = Engine::Curves::Linear, float delay = 0,
                                      bool destroyOnComplete = true);
    void StartScale(float delay);
    /// Jumps to the end of a run that is under way.
    void Cancel();
    static void Cancel(const Engine::SceneObject& target);

    Engine::Vec2 BeginScale{0, 0};
    Engine::Vec2 TargetScale{1, 1};
    float Duration = 0.5F;
    float Delay = 0;
    Engine::Curve easeType = Engine::Curves::Linear;
    /// Removes this component, not its object.
    bool DestroyOnComplete = true;
    Engine::Event<> OnScaleComplete;

private:
    void OnStart() override;
    void OnEnable() override;
    Engine::Routine Play(float delay);

    Engine::RoutineHandle run;
    bool isStarted = false;
};

} // namespace Zelto
