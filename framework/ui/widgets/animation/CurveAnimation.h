#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/animation/Curve.h"

namespace Zelto {

/// Plays a pass of some duration on a target, once or in a loop.
class CurveAnimation : public Engine::Component {
public:
    /// This component's own object when left empty.
    Engine::Ref<Engine::SceneObject> target;
    /// Starts whenever it is enabled.
    bool autoStart = true;
    float startDelay = 0;
    bool loop = false;
    float loopDelay = 0;
    float duration = 0;

protected:
    void Start(float delay);
    [[nodiscard]] Engine::RectTransform& Animated() const { return target ? target->Transform() : Transform(); }
    /// `time` goes from 0 to 1.
    virtual void Show(float time) = 0;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Engine::Routine Play(float delay);
};

} // namespace Zelto
