#pragma once

#include "game/screens/home/list/QuizRecapsContainer.h"

namespace Zelto {

/// The scrolling list of the current world's quizzes, with its five kinds of cell. It fills `page` until it is placed.
QuizRecapsContainer& BuildQuizList(Engine::SceneObject& page);

} // namespace Zelto
