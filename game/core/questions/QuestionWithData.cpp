/*
 * Reads a question's progress from the slots its quiz shares with the saved record, looking the
 * slot up on every call so that answers follow the record as it changes.
 */
#include "game/core/questions/QuestionWithData.h"

#include "game/core/questions/Letters.h"

namespace Zelto {

QuestionPersistentDataPtr QuestionWithData::QuestionPersistentData() const {
    // `at` is bounds-checked, so an index outside the quiz's slots throws instead of reading past
    // them.
    return Quiz->QuestionPersistentDatas->at(QuestionIndex);
}

bool QuestionWithData::AreAllLettersFound() const {
    const auto record = QuestionPersistentData();
    // A question without a record counts as not yet found, not as having nothing left to find.
    return record && Letters::FindHintCandidates(Question.Letters(), *record, false).empty();
}

Engine::ValueMap QuestionWithData::GetEventParams() const {
    const auto record = QuestionPersistentData();
    return {{"questionId", std::to_string(Question.Id)},
            {"questionIndex", std::to_string(QuestionIndex)},
            {"version", std::to_string(Question.Version)},
            {"quizId", std::to_string(Quiz->Id)},
            {"quizIndex", std::to_string(QuizIndex)},
            {"worldId", WorldId},
            {"quizLevel", std::to_string(Quiz->Level)},
            {"bonus", std::to_string(Quiz->BonusDependsQuizId)},
            {"isCeleb", Quiz->IsCeleb ? "Y" : "N"},
            {"isGenius", Quiz->IsGenius ? "Y" : "N"},
            {"letterHint", record ? record->LetterHintUsedCount : 0}};
}

} // namespace Zelto
