#pragma once

#include "game/screens/answer/QuestionAnswerView.h"

namespace Zelto {

/// The room that the longest answer and its pool need, and the room for the typed answer.
inline constexpr float LettersAreaHeight = 620;
inline constexpr float AnswerFieldHeight = 200;

struct AnswerAreaPlan {
    /// Each is as wide as the screen. The field lies just above the keyboard.
    Engine::SceneObject& lettersArea;
    Engine::SceneObject& fieldArea;
    Engine::Ref<IKeyboardInteractionAllower> allower;
    /// Gives the field a button that leads back to the letters, since the keyboard covers the screen's own.
    bool offersLetters = true;
};

/// Builds both ways to answer. Neither shows until the view is given a question.
QuestionAnswerView& AnswerArea(const AnswerAreaPlan& plan);

} // namespace Zelto
