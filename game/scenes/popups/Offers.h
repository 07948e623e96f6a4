#pragma once

#include "engine/scene/SceneObject.h"

/// The popups that offer the player a way on.
namespace Zelto {

void BuildNoLife(Engine::SceneObject& root);
void BuildBuyQuiz(Engine::SceneObject& root);
void BuildGeniusCongrats(Engine::SceneObject& root);

} // namespace Zelto
