/*
 * Looks up how many free letter hints a question gives, by world id, quiz index and question
 * index, where a key missing at any level means none. HaveToGiveHint then withholds them when the
 * feature is off or a letter is known.
 */
#include "game/core/rules/FreeHintGiver.h"

#include <algorithm>

#include "game/core/rules/UserQualifierManager.h"

namespace Zelto {
namespace {

template <class Map>
const typename Map::mapped_type* Find(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

bool KnowsALetter(const QuestionPersistentData& record) {
    return record.LetterHintUsedCount > 0 || std::ranges::count(record.LettersStatus, LetterStatus::Found) > 0;
}

} // namespace

FreeHintGiver::FreeHintGiver(const IUserQualifierManager& userQualifierManager, const FreeHintConfig& freeHintConfig)
    : userQualifierManager(userQualifierManager), freeHintConfig(freeHintConfig) {}

std::vector<FreeHints> FreeHintGiver::HaveToGiveHint(const QuestionWithData& question) const {
    const auto record = question.QuestionPersistentData();
    const int count = GetHintCount(question);
    // A question without a record counts as one with no known letter, and still gets its hints.
    if (!freeHintConfig.IsEnabled || count <= 0 || (record && KnowsALetter(*record))) {
        return {};
    }
    return {{Hint::OneLetter, count}};
}

// Does not look at IsEnabled, which HaveToGiveHint checks. A quiz meant for bad users yields 0 for
// everybody else.
int FreeHintGiver::GetHintCount(const QuestionWithData& question) const {
    const auto* world = Find(freeHintConfig.FreeHintQuizConfigByQuizIndexByWorldId(), question.WorldId);
    const FreeHintQuizConfig* quiz = world ? Find(*world, question.QuizIndex) : nullptr;
    if (!quiz || (quiz->HasUserToBeBad && !IsUserBad())) {
        return 0;
    }
    const int* count = Find(quiz->HintCounByQuestionIndex, question.QuestionIndex);
    return count ? *count : 0;
}

bool FreeHintGiver::IsUserBad() const {
    return userQualifierManager.IsUserBad();
}

} // namespace Zelto
