/*
 * Declares a mark that keeps no reward of its own: its owner passes in the state to show and the
 * callback that a tap runs.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "framework/ui/widgets/animation/RotateOverTime.h"

namespace Zelto {

/// Marks a reward on a quiz's progression bar.
class QuizStepRewardUi : public Engine::Component {
public:
    // Each call replaces the previous callback, and an empty one makes `Click` do nothing.
    void Setup(bool isClickable, bool isChecked, Engine::Action onClick);
    void Click() const;
    void Animate() const { rotateOverTime->Animate(); }

    Engine::Ref<RotateOverTime> rotateOverTime;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::SceneObject> checkGO;

private:
    Engine::Action callback;
};

} // namespace Zelto
