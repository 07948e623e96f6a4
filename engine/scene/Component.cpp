/*
 * Drives a component through its life and runs its routines. Changes of state set a flag and then
 * call `Reconcile`, which compares the wanted state with the current one and calls a hook only on
 * a difference. Routines come in two kinds: those that stop with the object's activity, and the
 * delayed calls, which last until destruction. `Finish` closes the life after `Destroy` has queued
 * the component with the scene.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Changes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

Routine CallAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

// With a first call due at 11 and an interval of 0.5, the next are due at 11.5 and 12. If the call
// due at 11.5 runs only at 12.3, the next is due at 12.3, so missed turns are dropped rather than
// made up in a burst. The guard keeps a throwing action from ending the repetition.
Routine CallRepeatedly(float firstAfter, float interval, Action action) {
    // Each turn is counted from the one before and not from its frame, so the beat does not drift.
    for (double due = Time::Now() + firstAfter;; due = std::max(due + interval, Time::Now())) {
        co_await Wait{Wait::Kind::GameTime, due};
        Log::Guard(action);
    }
}

} // namespace

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    enabled = value;
    Reconcile();
}

void Component::Destroy() {
    if (!std::exchange(destroyed, true)) {
        // Leaving the object's list first means that `OnDisable`, called by `Reconcile`, no longer
        // finds this component there.
        std::erase(object->components, this);
        Reconcile();
        Scene::Current().doomedComponents.emplace_back(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return object->IsActiveInHierarchy() ? Run(std::move(routine), RoutineRun::Life::WhileActive) : RoutineHandle();
}

void Component::StopAllRoutines() {
    StopRuns(RoutineRun::Life::WhileActive);
}

RoutineHandle Component::Invoke(float seconds, Action action) {
    return Run(CallAfter(seconds, std::move(action)), RoutineRun::Life::UntilDestroyed);
}

RoutineHandle Component::InvokeRepeating(float firstAfter, float interval, Action action) {
    return Run(CallRepeatedly(firstAfter, interval, std::move(action)), RoutineRun::Life::UntilDestroyed);
}

void Component::CancelInvokes() {
    StopRuns(RoutineRun::Life::UntilDestroyed);
}

void Component::EnsureCreated() {
    if (!created && !IsDestroyed()) {
        // Set before the hook, so that a nested call cannot create twice. `OnEnable` needs a later
        // `Reconcile`, which requires this flag.
        created = true;
        Scene::Current().components.emplace_back(*this);
        Log::Guard([this] { OnCreate(); });
    }
}

void Component::Reconcile() {
    // `enabled` is left out on purpose of this test: disabling a component calls `OnDisable` but
    // leaves its routines running.
    const bool active = object->IsActiveInHierarchy() && !destroyed;
    if (!active) {
        StopAllRoutines();
    }
    if (IsDestroyed()) {
        CancelInvokes();
    }
    // The new state is stored before the hook runs, so a hook that calls `SetEnabled` starts a
    // nested `Reconcile` from the right state.
    if (const bool wanted = active && enabled && created; std::exchange(running, wanted) != wanted) {
        Changes::MarkLayout();
        Log::Guard([this] { running ? OnEnable() : OnDisable(); });
    }
}

void Component::Finish() {
    destroyed = true;
    // A component that was never created gets no `OnDestroy`.
    if (std::exchange(created, false)) {
        Log::Guard([this] { OnDestroy(); });
    }
    runs.clear();
    EndLife();
}

RoutineHandle Component::Run(Routine routine, RoutineRun::Life routineLife) {
    if (IsDestroyed()) {
        return {};
    }
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
    // The run is held by a copy of the pointer, since its first step may start further routines
    // and reallocate `runs`. It is listed before `Resume`, so that a stop during that step reaches
    // it.
    const auto run = runs.emplace_back(std::make_shared<RoutineRun>(std::move(routine), routineLife));
    Scene::Current().routines.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopRuns(RoutineRun::Life routineLife) {
    for (const auto& run : runs) {
        if (run->GetLife() == routineLife) {
            run->Stop();
        }
    }
}

} // namespace Engine
