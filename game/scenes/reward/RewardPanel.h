#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelto {

/// Both are made under a parent that fills the screen, the praise in front of the panel.
void BuildQuestionRewardPanel(Engine::SceneObject& root);
void BuildWellDone(Engine::SceneObject& root);

} // namespace Zelto
