#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/animation/Tween.h"

namespace Engine {

/// Animates its object in, from a hidden state to the one that it was built in, and out again.
/// By itself it only reports its progress; the classes below scale, fade or move.
class Transition : public Component {
public:
    struct Phase {
        Timing timing;
        /// The in-phase plays whenever the component is enabled, the out-phase whenever the in-phase has ended.
        bool autoPlay = false;
        Event<> OnStart;
        /// With the curve's progress.
        Event<float> OnUpdate;
        Event<> OnComplete;
    };

    /// Jumps to the hidden state.
    void PrepareIn();
    /// Jumps to the shown state.
    void PrepareOut();
    /// Each plays from its start. On an inactive object it only jumps to its end.
    void PlayIn();
    void PlayOut();
    [[nodiscard]] bool IsRunning() const { return playing.IsRunning(); }

    Phase in;
    Phase out;
    /// Plays the in-phase again after each out-phase.
    bool loop = false;
    /// Deactivates the object after the out-phase.
    bool deactivateWhenOut = false;

protected:
    /// Notes the shown state; called once, before the first `Show`.
    virtual void RecordShownState() {}
    /// `amount` is 0 when hidden and 1 when shown, and may overshoot.
    virtual void Show(float /*amount*/, bool /*leaving*/) {}

    void OnEnable() override;

private:
    void Apply(float amount, bool leaving);
    void Play(bool leaving);
    void Complete(bool leaving);

    RoutineHandle playing;
    bool recorded = false;
};

class ScaleTransition : public Transition {
public:
    Vec2 hiddenScale;

private:
    void RecordShownState() override { shownScale = Transform().LocalScale(); }
    void Show(float amount, bool /*leaving*/) override;

    Vec2 shownScale;
};

/// Fades through the object's canvas group, which it adds when there is none.
class FadeTransition : public Transition {
private:
    void Show(float amount, bool /*leaving*/) override;
};

/// Moves the object's anchored position, so it does not suit a child of a layout group.
class MoveTransition : public Transition {
public:
    Vec2 hiddenOffset;
    /// When set, the shown state is this object's centre plus `shownOffset`, wherever that is at the time, and the
    /// out-phase ends on the centre itself.
    Ref<SceneObject> endTarget;
    Vec2 shownOffset;

private:
    void RecordShownState() override { shownPosition = Transform().AnchoredPosition(); }
    void Show(float amount, bool leaving) override;

    Vec2 shownPosition;
};

} // namespace Engine
