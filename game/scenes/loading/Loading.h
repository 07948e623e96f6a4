#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelto {

/// The title screen, which shows while the game starts.
void BuildLoadingScreen(Engine::SceneObject& root);

} // namespace Zelto
