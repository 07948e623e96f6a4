/*
 * Declares the builder that turns a given root into the quiz-completed screen.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelto {

void BuildQuizCompletedScreen(Engine::SceneObject& root);

} // namespace Zelto
