#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The process's one tree of objects, and the phases in which a frame runs their components.
class Scene {
public:
    static Scene& Current();

    /// The screen-sized parent of every top-level object.
    [[nodiscard]] SceneObject& Root() { return *root; }

    /// Destroys the top-level objects that are not kept across scenes, then lets `build` make the new ones.
    void Load(const Action& build);
    Event<> OnBeforeFirstScene;
    Event<> OnAfterFirstScene;

    [[nodiscard]] bool HasFocus() const { return hasFocus; }
    void SetFocus(bool value);
    /// Tells every component that the program ends, then destroys the whole tree.
    void Quit();

    /// The phases of a frame, in order. `RunStartHooks` answers whether any ran.
    bool RunStartHooks();
    void Update();
    void LateUpdate();
    void EndFrame();

private:
    friend class Component;
    friend class SceneObject;

    Scene();
    /// What a fresh process has: no objects, the focus and no scene loaded yet.
    void Reset();

    template <class Visitor>
    void ForEachComponent(Visitor visit);
    void ResumeRoutines(bool atEndOfFrame);
    void FreeDoomed();

    std::unique_ptr<SceneObject> root;
    /// In the order they were created, which is the order of their updates.
    std::vector<Ref<Component>> components;
    std::vector<std::weak_ptr<RoutineRun>> routines;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;
    bool loadedBefore = false;
    bool hasFocus = true;
};

} // namespace Engine
