/*
 * Works on the letter statuses of a record, which run parallel to the answer: status i belongs to
 * answer[i]. FitTo sets up that match, and the other two stop at the shortest length they are
 * given, so letters beyond it are passed over.
 */
#include "game/core/questions/Letters.h"

#include <algorithm>

namespace Zelto::Letters {

void FitTo(std::u16string_view answer, QuestionPersistentData& record) {
    if (record.LettersStatus.size() != answer.size()) {
        record.LettersStatus.assign(answer.size(), LetterStatus::NotSet);
        record.WrongLetters.clear();
        record.LetterHintUsedCount = 0;
    }
}

std::vector<std::size_t> FindHintCandidates(std::u16string_view answer, const QuestionPersistentData& record,
                                            bool firstLettersFirst) {
    std::vector<std::size_t> firstLetters;
    std::vector<std::size_t> otherLetters;
    for (std::size_t i = 0; i < std::min(answer.size(), record.LettersStatus.size()); ++i) {
        if (answer[i] != u' ' && record.LettersStatus[i] != LetterStatus::Found) {
            // A space is never a candidate itself, but it makes the next position the start of a
            // word.
            const bool beginsWord = i == 0 || answer[i - 1] == u' ';
            (firstLettersFirst && beginsWord ? firstLetters : otherLetters).push_back(i);
        }
    }
    return firstLetters.empty() ? otherLetters : firstLetters;
}

void Mark(std::u16string_view answer, std::u16string_view given, QuestionPersistentData& record) {
    auto& statuses = record.LettersStatus;
    std::vector<std::size_t> missed;
    for (std::size_t i = 0; i < std::min({answer.size(), given.size(), statuses.size()}); ++i) {
        if (answer[i] == given[i]) {
            statuses[i] = LetterStatus::Found;
        } else if (statuses[i] != LetterStatus::Found) {
            missed.push_back(i);
        }
    }

    // Each missed slot can account for one misplaced letter.
    std::vector<std::size_t> unclaimed = missed;
    // The mark goes to the slot where the letter belongs, not where it was typed. For LEMON and
    // the guess MMLON, slots 0 to 2 are missed: the first M marks slot 2, the second finds no M
    // left and is wrong, and L marks slot 0.
    for (const std::size_t i : missed) {
        const auto home = std::ranges::find(unclaimed, given[i], [&](std::size_t slot) { return answer[slot]; });
        if (home == unclaimed.end()) {
            record.WrongLetters.push_back(given[i]);
        } else {
            statuses[*home] = LetterStatus::Almost;
            unclaimed.erase(home);
        }
    }
}

} // namespace Zelto::Letters
