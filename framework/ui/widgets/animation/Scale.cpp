/*
 * Changes an object's scale in a routine that OnStart or OnEnable begins and Play steps frame by
 * frame. Cancel serves both to cut a run short and to finish it normally.
 */
#include "framework/ui/widgets/animation/Scale.h"

#include "engine/scene/Time.h"

namespace Zelto {

Engine::Ref<Scale> Scale::ScaleTo(const Engine::Ref<Engine::SceneObject>& target, Engine::Vec2 scale, float duration,
                                  Engine::Curve easeType, float delay, bool destroyOnComplete) {
    if (!target) {
        return {};
    }
    auto& added = target->Add<Scale>();
    added.BeginScale = target->Transform().LocalScale();
    added.TargetScale = scale;
    added.Duration = duration;
    added.easeType = std::move(easeType);
    added.Delay = delay;
    added.DestroyOnComplete = destroyOnComplete;
    return added;
}

void Scale::StartScale(float delay) {
    run.Stop();
    Transform().SetLocalScale(BeginScale);
    run = StartRoutine(Play(delay));
}

void Scale::Cancel() {
    // Without a run under way nothing changes, so a cancel before OnStart does not keep the run
    // from starting.
    if (!run.IsRunning()) {
        return;
    }
    run.Stop();
    Transform().SetLocalScale(TargetScale);
    if (DestroyOnComplete) {
        Destroy();
    }
}

void Scale::Cancel(const Engine::SceneObject& target) {
    for (Scale* scale : target.GetAll<Scale>()) {
        scale->Cancel();
    }
}

void Scale::OnStart() {
    isStarted = true;
    StartScale(Delay);
}

void Scale::OnEnable() {
    // False until OnStart has begun the first run, so only a later enabling restarts it here.
    if (isStarted) {
        StartScale(Delay);
    }
}

Engine::Routine Scale::Play(float delay) {
    if (delay > 0) {
        co_await Engine::Seconds(delay);
    }
    for (float progress = 0; progress < 1;) {
        // A Duration of 0.5 with frames of 0.1 seconds adds 0.2 a frame; a Duration of zero skips
        // the division and goes straight to the end.
        progress = Duration > 0 ? Engine::Clamp01(progress + Engine::Time::Delta() / Duration) : 1;
        Transform().SetLocalScale(Engine::Lerp(BeginScale, TargetScale, easeType(progress)));
        co_await Engine::NextFrame();
    }
    OnScaleComplete.Raise();
    Cancel();
}

} // namespace Zelto
