#include "app/FirstScene.h"

#include "engine/scene/Scene.h"

namespace App {

void LoadFirstScene(const Settings& /*settings*/) {
    Engine::Scene::Current().Load([] {});
}

} // namespace App
