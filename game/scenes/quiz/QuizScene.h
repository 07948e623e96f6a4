#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelto {

/// The screen of one quiz: its progress in a ring, over the grid of its questions.
void BuildQuizScreen(Engine::SceneObject& root);

} // namespace Zelto
