#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace Talvek::Utilities {

/// The base of a component `T` that has one instance. A `T` with a creation hook of its own calls this one first.
template <class T>
class ComponentSingleton : public Engine::Component {
public:
    static Engine::Ref<T> Instance() { return instance; }

    /// Set, the first instance survives scene changes and later ones destroy their object; else the latest one counts.
    bool isPersistant = false;

protected:
    void OnCreate() override {
        if (isPersistant && instance && !instance->IsDestroyed()) {
            Object().Destroy();
            return;
        }
        instance = static_cast<T&>(*this);
        if (isPersistant) {
            Object().KeepAcrossScenes();
        }
    }

private:
    static inline Engine::Ref<T> instance;
};

/// The process's one `T`, on an object of that name which is made when there is none and kept across scenes.
template <std::derived_from<Engine::Component> T>
T& SceneService(std::string_view objectName) {
    static Engine::Ref<T> instance;
    if (!instance || instance->IsDestroyed()) {
        Engine::Instantiate([&](Engine::SceneObject& root) {
            root.SetName(std::string(objectName));
            instance = root.Add<T>();
        }).KeepAcrossScenes();
    }
    return *instance;
}

} // namespace Talvek::Utilities
