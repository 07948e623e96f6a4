#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelto {

void BuildGameScreen(Engine::SceneObject& root);
/// Keyboard only, without lives, hint or skip.
void BuildDailyGameScreen(Engine::SceneObject& root);

} // namespace Zelto
