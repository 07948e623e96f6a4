#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A piece of behaviour or look that a scene object owns.
///
/// Its hooks run in this order: `OnCreate` once, when its object is first active; `OnEnable`; `OnStart` once, before
/// its first update; `OnUpdate` and `OnLateUpdate` each frame; `OnDisable`; `OnDestroy` once, at the end of the frame
/// in which it was destroyed. An exception that escapes a hook is logged and ends only that call.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// Not yet known inside a constructor.
    [[nodiscard]] SceneObject& Object() const { return *object; }
    [[nodiscard]] RectTransform& Transform() const { return object->Transform(); }

    [[nodiscard]] bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` to `OnDisable`.
    [[nodiscard]] bool IsActiveAndEnabled() const { return running; }

    /// Disables the component now, and removes it from its object at the end of the frame.
    void Destroy();
    [[nodiscard]] bool IsDestroyed() const { return destroyed || object->IsDestroyed(); }

    /// Runs a routine up to its first wait; it stops when the object is deactivated or the component destroyed.
    /// On an inactive object nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a method of this component, or a lambda that uses it, after that much game time: also while the object is
    /// inactive, but never once the component has been destroyed.
    template <class Self>
    RoutineHandle Invoke(float seconds, void (Self::*method)()) {
        return Invoke(seconds, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }
    RoutineHandle Invoke(float seconds, Action action);
    RoutineHandle InvokeRepeating(float firstAfter, float interval, Action action);
    void CancelInvokes();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// These two reach every component of an active object.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class SceneObject;

    void EnsureCreated();
    /// Calls `OnEnable` or `OnDisable` when the component's state and its object's ask for it.
    void Reconcile();
    void Finish();
    RoutineHandle Run(Routine routine, RoutineRun::Life routineLife);
    void StopRuns(RoutineRun::Life routineLife);

    SceneObject* object = nullptr;
    std::vector<std::shared_ptr<RoutineRun>> runs;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool destroyed = false;
};

} // namespace Engine
