#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelto {

/// The counters, the daily card, the list of quizzes and the world tabs, with their tutorials.
void BuildHome(Engine::SceneObject& root);

} // namespace Zelto
