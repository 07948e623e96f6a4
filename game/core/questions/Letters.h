#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "game/core/progress/QuestionPersistentData.h"

/// The rules of a question's letter slots. `answer` is always the main answer as `Question::Letters` gives it.
namespace Zelto::Letters {

/// Starts the letters afresh when they were kept for an answer of another length.
void FitTo(std::u16string_view answer, QuestionPersistentData& record);

/// The positions that a hint may reveal: never a space, and with `firstLettersFirst` only those that begin a word for
/// as long as one of them is hidden.
[[nodiscard]] std::vector<std::size_t> FindHintCandidates(std::u16string_view answer,
                                                          const QuestionPersistentData& record, bool firstLettersFirst);

/// Notes what a wrong answer tells: the letters in their place, those that belong elsewhere and those that do not.
void Mark(std::u16string_view answer, std::u16string_view given, QuestionPersistentData& record);

} // namespace Zelto::Letters
