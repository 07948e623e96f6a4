#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/screens/answer/LetterInventory.h"

namespace Zelto {

inline constexpr std::string_view AddLetterReason_Hint = "hint";
inline constexpr std::string_view AddLetterReason_Playing = "playing";
inline constexpr std::string_view AddLetterReason_System = "system";

/// The two rows of a question in letters mode, and the ways in which letters move between them and are marked.
class LetterBoard {
public:
    /// `poolLetters` must hold every letter of the answer.
    LetterBoard(std::u16string answer, std::u16string_view poolLetters);

    /// Both move a letter to the first free slot of the other row, and are false when there is none.
    bool Place(int poolSlot);
    bool TakeBack(int answerSlot);

    /// Locks the found letters in their places, and marks the misplaced and the wrong ones. True when that placed a
    /// letter or locked the last open slot, so that a full row is a new answer.
    bool Apply(const QuestionPersistentData& record, std::string_view reason);
    /// Sends the misplaced and the wrong letters of the answer row back to the pool, where the wrong ones are locked.
    void ReturnMarkedLetters();

    LetterInventory answerInventory;
    LetterInventory allLetterInventory;

private:
    bool LockFoundLetter(int position, std::string_view reason);
    void MarkMisplaced(char16_t letter);
    void MarkSurplus(char16_t letter);
    /// Marks the first such copy as wrong, in the answer row or else in the pool, where it is also locked.
    void RuleOut(InInventoryChar copy);
    std::optional<int> ReturnToPool(int answerSlot, std::string_view reason);

    [[nodiscard]] int CountCopies(InInventoryChar copy) const;
    [[nodiscard]] int CountOpenPositions(char16_t letter) const;
    [[nodiscard]] bool IsAllLocked() const;

    std::u16string answer;
};

} // namespace Zelto
