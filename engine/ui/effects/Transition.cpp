/*
 * Runs an object's entry and exit as tweens and turns their progress into an amount between hidden
 * and shown, which the subclasses apply to scale, alpha or position. Changes of state go through
 * `Apply`, which has the shown state recorded first, and `Complete` chains the phases.
 */
#include "engine/ui/effects/Transition.h"

#include "engine/ui/graphics/Canvas.h"

namespace Engine {

void Transition::PrepareIn() {
    playing.Stop();
    Apply(0, false);
}

void Transition::PrepareOut() {
    playing.Stop();
    Apply(1, true);
}

void Transition::PlayIn() {
    PrepareIn();
    Play(false);
}

void Transition::PlayOut() {
    PrepareOut();
    Play(true);
}

void Transition::OnEnable() {
    if (in.autoPlay) {
        PlayIn();
    }
}

void Transition::Apply(float amount, bool leaving) {
    if (!std::exchange(recorded, true)) {
        RecordShownState();
    }
    Show(amount, leaving);
}

void Transition::Play(bool leaving) {
    // No event is raised on this path and `Complete` does not run, so nothing chains from it.
    if (!Object().IsActiveInHierarchy()) {
        Apply(leaving ? 0 : 1, leaving);
        return;
    }
    const Phase& phase = leaving ? out : in;
    // Leaving runs the amount backwards: at progress 0.25 it is 0.75, while listeners still get
    // 0.25.
    const auto step = [this, &phase, leaving](float progress) {
        Apply(leaving ? 1 - progress : progress, leaving);
        phase.OnUpdate.Raise(progress);
    };
    phase.OnStart.Raise();
    // A phase without duration ends inside this call and may start the next one, whose handle is the one to keep.
    if (auto started = StartRoutine(Tween(phase.timing, step, [this, leaving] { Complete(leaving); }));
        started.IsRunning()) {
        playing = std::move(started);
    }
}

void Transition::Complete(bool leaving) {
    // Cleared before the handlers run, so that `IsRunning` below tells of a phase that one of them
    // has started, which then goes before the automatic ones.
    playing = {};
    if (leaving && deactivateWhenOut) {
        Object().SetActive(false);
    }
    (leaving ? out : in).OnComplete.Raise();
    if (IsRunning() || !Object().IsActiveInHierarchy()) {
        return;
    }
    if (!leaving && out.autoPlay) {
        PlayOut();
    } else if (leaving && loop) {
        PlayIn();
    }
}

void ScaleTransition::Show(float amount, bool /*leaving*/) {
    Transform().SetLocalScale(Lerp(hiddenScale, shownScale, amount));
}

void FadeTransition::Show(float amount, bool /*leaving*/) {
    Object().GetOrAdd<CanvasGroup>().SetAlpha(amount);
}

void MoveTransition::Show(float amount, bool leaving) {
    if (!endTarget) {
        Transform().SetAnchoredPosition(shownPosition + hiddenOffset * (1 - amount));
        return;
    }
    const Vec2 fromTarget = leaving ? shownOffset * amount : shownOffset + hiddenOffset * (1 - amount);
    // The target is looked up at every step, so the object follows one that moves.
    Transform().SetWorldPosition(endTarget->Transform().WorldRect().Center() + fromTarget);
}

} // namespace Engine
