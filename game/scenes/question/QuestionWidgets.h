#pragma once

#include "game/screens/question/HintButton.h"
#include "game/screens/question/QuestionView.h"

/// What a quiz's question has around it and the daily question has not.
namespace Zelto::QuestionWidgets {

/// The quiz's name over its bar, for a header.
void Progress(Engine::SceneObject& parent, QuestionView& view);
/// A pill for the top left corner of the picture.
void Lives(Engine::SceneObject& frame, QuestionView& view);

/// These three go into a row.
void Type(Engine::SceneObject& row, QuestionView& view);
HintButton& Hint(Engine::SceneObject& row, QuestionView& view);
Engine::Button& Skip(Engine::SceneObject& row, QuestionView& view);

} // namespace Zelto::QuestionWidgets
