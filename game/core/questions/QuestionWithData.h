#pragma once

#include <memory>
#include <string>

#include "engine/base/Value.h"
#include "game/core/content/Question.h"
#include "game/core/questions/Quiz.h"

namespace Zelto {

/// A question in its place, with its quiz and the player's progress: what screens, rules and analytics pass around.
struct QuestionWithData {
    /// Null until the question is first shown; a current question always has one.
    [[nodiscard]] QuestionPersistentDataPtr QuestionPersistentData() const;
    [[nodiscard]] bool IsQuestionCompleted() const { return Quiz->IsQuestionCompleted(QuestionIndex); }
    [[nodiscard]] bool IsQuizCompleted() const { return Quiz->IsCompleted(); }
    /// Whether no letter is left to find. Spaces do not count, since no hint reveals them.
    [[nodiscard]] bool AreAllLettersFound() const;
    /// The parameters of every analytics event about this question.
    [[nodiscard]] Engine::ValueMap GetEventParams() const;

    QuizPtr Quiz;
    Zelto::Question Question;
    int QuizIndex = 0;
    int QuestionIndex = 0;
    bool IsDaily = false;
    std::string WorldId;
};

using QuestionWithDataPtr = std::shared_ptr<const QuestionWithData>;

} // namespace Zelto
