/*
 * Works out a quiz's completion, progress and stars from its question slots, afresh on each call.
 * A null slot stands for a question without progress: it adds to the total but not to the
 * completed ones.
 */
#include "game/core/questions/Quiz.h"

#include <algorithm>

namespace Zelto {
namespace {

bool HoldsCompleted(const QuestionPersistentDataPtr& slot) {
    return slot && slot->IsCompleted;
}

} // namespace

bool Quiz::IsCompleted() const {
    return std::ranges::all_of(*QuestionPersistentDatas, HoldsCompleted);
}

bool Quiz::IsQuestionCompleted(int questionIndex) const {
    return HoldsCompleted(QuestionPersistentDatas->at(questionIndex));
}

int Quiz::GetQuestionsCount() const {
    return static_cast<int>(QuestionPersistentDatas->size());
}

int Quiz::GetOpenQuestionCount() const {
    return static_cast<int>(
        std::ranges::count_if(*QuestionPersistentDatas, [](const auto& slot) { return slot != nullptr; }));
}

QuizProgression Quiz::GetProgression() const {
    const auto completed = static_cast<int>(std::ranges::count_if(*QuestionPersistentDatas, HoldsCompleted));
    const int count = GetQuestionsCount();
    // Three of four completed gives 0.75; the empty quiz is set apart to avoid a division by zero.
    return {completed, count, count == 0 ? 1 : static_cast<float>(completed) / static_cast<float>(count)};
}

int Quiz::GetStarsCount() const {
    return IsClassic() ? GetProgression().completedCount : 0;
}

std::vector<int> Quiz::GetQuestionCountByStepIndex(const std::vector<float>& positions) const {
    std::vector<int> counts(positions.size());
    const int questionCount = GetQuestionsCount();
    std::size_t step = 0;
    int lastClosedAt = 0;
    for (int number = 1; number <= questionCount && step < positions.size(); ++number) {
        // With 10 questions and positions 0.25 and 1, the steps close at questions 3 and 10,
        // giving 3 and 7. One question closes at most one step, and a step never reached keeps 0.
        if (positions[step] <= static_cast<float>(number) / static_cast<float>(questionCount)) {
            counts[step++] = number - lastClosedAt;
            lastClosedAt = number;
        }
    }
    return counts;
}

} // namespace Zelto
