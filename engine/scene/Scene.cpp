/*
 * Runs the component hooks of each frame and frees what was destroyed. The phases share
 * `components`, from which freed entries are pruned only in `FreeDoomed`, so hooks can create or
 * destroy things during a walk. Start hooks have to run before `Update` and `LateUpdate`, which
 * skip a component that has not started. Routines get a turn in `Update` and again in `EndFrame`,
 * where the doomed lists are emptied last.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Lifetime.h"

namespace Engine {

Scene& Scene::Current() {
    static Scene scene;
    return scene;
}

Scene::Scene() : root(std::make_unique<SceneObject>(SceneObject::Permit(), "Scene", nullptr)) {
    Lifetime::Enrol([] { Current().Reset(); });
}

void Scene::Reset() {
    Quit();
    components.clear();
    routines.clear();
    loadedBefore = false;
    hasFocus = true;
    OnBeforeFirstScene.Clear();
    OnAfterFirstScene.Clear();
}

void Scene::Load(const Action& build) {
    // The first load destroys nothing, so objects made before it stay.
    const bool first = !std::exchange(loadedBefore, true);
    for (SceneObject* object : root->Children()) {
        if (!first && !object->keptAcrossScenes) {
            object->Destroy();
        }
    }
    if (first) {
        OnBeforeFirstScene.Raise();
    }
    build();
    if (first) {
        OnAfterFirstScene.Raise();
    }
}

// Components that a hook adds are visited in the same walk, since the size is read again at each
// step. Freed ones leave an empty reference, which is skipped.
template <class Visitor>
void Scene::ForEachComponent(Visitor visit) {
    // By index, because a hook may create more.
    for (std::size_t i = 0; i < components.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (Component* component = components[i].Get()) {
            Log::Guard([&] { visit(*component); });
        }
    }
}

void Scene::SetFocus(bool value) {
    if (std::exchange(hasFocus, value) == value) {
        return;
    }
    ForEachComponent([value](Component& component) {
        if (component.Object().IsActiveInHierarchy() && !component.destroyed) {
            component.OnApplicationFocus(value);
        }
    });
}

void Scene::Quit() {
    ForEachComponent([](Component& component) {
        if (component.Object().IsActiveInHierarchy() && !component.destroyed) {
            component.OnApplicationQuit();
        }
    });
    // Newest first, so that the services of the first scene outlive the screens that use them.
    for (auto objects = root->Children(); !objects.empty(); objects.pop_back()) {
        objects.back()->Destroy();
        // Freed before the next one is destroyed, so its last hooks run while the older objects
        // are still in the tree.
        FreeDoomed();
    }
}

bool Scene::RunStartHooks() {
    bool any = false;
    ForEachComponent([&any](Component& component) {
        if (component.running && !component.started) {
            // Set before the hook runs, so a hook that throws is not run again.
            any = component.started = true;
            component.OnStart();
        }
    });
    return any;
}

void Scene::Update() {
    ForEachComponent([](Component& component) {
        if (component.running && component.started) {
            component.OnUpdate();
        }
    });
    ResumeRoutines(false);
}

void Scene::LateUpdate() {
    ForEachComponent([](Component& component) {
        if (component.running && component.started) {
            component.OnLateUpdate();
        }
    });
}

void Scene::EndFrame() {
    ResumeRoutines(true);
    FreeDoomed();
}

void Scene::ResumeRoutines(bool atEndOfFrame) {
    std::erase_if(routines, [](const auto& run) { return !RoutineHandle(run).IsRunning(); });
    // Walks a copy, so a routine that changes the list while it runs cannot break the loop; one
    // added meanwhile waits for the next call.
    for (const auto& entry : std::vector(routines)) {
        if (const auto run = entry.lock()) {
            run->ResumeIfDue(atEndOfFrame);
        }
    }
}

void Scene::FreeDoomed() {
    if (doomedComponents.empty() && doomedObjects.empty()) {
        return;
    }
    // A destroy hook may destroy more.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const auto& doomed : std::exchange(doomedComponents, {})) {
            // A component destroyed by a hook may already have been freed with its object in the
            // round before.
            if (Component* component = doomed.Get()) {
                component->Finish();
                std::erase_if(component->object->ownedComponents,
                              [component](const auto& owned) { return owned.get() == component; });
            }
        }
        for (const auto& doomed : std::exchange(doomedObjects, {})) {
            if (SceneObject* object = doomed.Get()) {
                object->Finish();
                // The returned owner is dropped at once, which frees the object and all below it.
                object->Detach();
            }
        }
    }
    std::erase_if(components, [](const auto& component) { return !component; });
}

} // namespace Engine
