#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/progress/ProgressRecords.h"
#include "game/core/resources/CountableResource.h"

namespace Zelto {

/// How far the player is in a quiz.
struct QuizProgression {
    int completedCount = 0;
    int questionCount = 0;
    /// From 0 to 1; 1 for a quiz without questions.
    float fraction = 0;
};

/// A quiz of the content joined with the player's progress on it.
struct Quiz {
    [[nodiscard]] bool IsPayable() const { return Cost.Amount > 0; }
    [[nodiscard]] bool IsClassic() const { return !IsPayable() && !IsBonus && !IsPremium; }
    /// Only a classic quiz has a level to be named by; any other is shown under its own title.
    [[nodiscard]] bool GoesByTitle() const { return !IsClassic(); }
    [[nodiscard]] bool HasBeenBought() const { return PersistentData && PersistentData->HasBeenBought; }

    /// A quiz without questions is completed.
    [[nodiscard]] bool IsCompleted() const;
    [[nodiscard]] bool IsQuestionCompleted(int questionIndex) const;
    [[nodiscard]] int GetQuestionsCount() const;
    /// The questions that have been shown at least once.
    [[nodiscard]] int GetOpenQuestionCount() const;
    [[nodiscard]] QuizProgression GetProgression() const;
    /// Only a classic quiz gives stars, one for each completed question.
    [[nodiscard]] int GetStarsCount() const;
    /// How many questions lead up to each of the step rewards at these fractions of the quiz.
    [[nodiscard]] std::vector<int> GetQuestionCountByStepIndex(const std::vector<float>& positions) const;

    int Id = -1;
    /// Counts the classic quizzes of the world from 1; -1 for the others.
    int Level = -1;
    int Index = -1;
    /// For a bonus quiz, the nearest classic quiz before it.
    int BonusDependsQuizId = -1;
    std::string Title;
    bool IsBonus = false;
    bool IsPremium = false;
    bool IsCeleb = false;
    bool IsGenius = false;
    CountableResourceTuple Cost;
    int UnlockStarsCount = -1;
    /// Only a payable or premium quiz has one.
    std::shared_ptr<QuizPersistentData> PersistentData;
    /// The very slots of the saved record.
    std::shared_ptr<QuestionSlots> QuestionPersistentDatas;
};

using QuizPtr = std::shared_ptr<const Quiz>;

} // namespace Zelto
