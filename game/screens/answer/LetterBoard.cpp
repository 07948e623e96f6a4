/*
 * Moves letters between the answer row and the pool, and turns a question's record into statuses
 * and locks. A record is applied in a fixed order: found letters are locked first, since the
 * counts of open positions that decide the later marks depend on them. A wrong letter in the
 * answer row stays unlocked until it is sent back to the pool.
 */
#include "game/screens/answer/LetterBoard.h"

#include <algorithm>
#include <ranges>

namespace Zelto {
namespace {

using enum LetterStatus;

// The letter is copied first, since emptying the slot resets its item. The slot must be unlocked,
// as a locked one keeps its letter.
InInventoryChar Take(LetterInventory& row, int slot) {
    const InInventoryChar item = row.GetItemInSlot(slot);
    row.RemoveFromSlot(slot, row.GetNumberInSlot(slot));
    return item;
}

// Room is checked before the letter is taken, so a full target leaves it where it was.
std::optional<int> Move(LetterInventory& from, int slot, LetterInventory& to, std::string_view reason) {
    return to.CanAddItem(from.GetItemInSlot(slot)) ? to.AddItem(Take(from, slot), reason) : std::nullopt;
}

} // namespace

// `answer` is declared after both rows, so the parameter's size is read before it is moved from.
// The body reads the member, as the parameter is spent by then.
LetterBoard::LetterBoard(std::u16string answer, std::u16string_view poolLetters)
    : answerInventory(answer.size()), allLetterInventory(poolLetters.size()), answer(std::move(answer)) {
    for (const char16_t letter : poolLetters) {
        allLetterInventory.AddItem({letter, Neutral}, AddLetterReason_System);
    }
    for (int position = 0; position < answerInventory.Size(); ++position) {
        if (this->answer[position] == u' ') {
            // Spaces are set and locked here, so letters placed later skip them.
            answerInventory.AddItemToSlotForSure(position, {u' '}, AddLetterReason_System);
            answerInventory.LockSlot(position);
        }
    }
}

bool LetterBoard::Place(int poolSlot) {
    return Move(allLetterInventory, poolSlot, answerInventory, AddLetterReason_Playing).has_value();
}

bool LetterBoard::TakeBack(int answerSlot) {
    return ReturnToPool(answerSlot, AddLetterReason_Playing).has_value();
}

bool LetterBoard::Apply(const QuestionPersistentData& record, std::string_view reason) {
    const auto positionsOf = [&](LetterStatus status) {
        const auto known = static_cast<int>(std::min(answer.size(), record.LettersStatus.size()));
        return std::views::iota(0, known) |
               std::views::filter([&record, status](int position) { return record.LettersStatus[position] == status; });
    };

    bool isNewAnswer = false;
    for (const int position : positionsOf(Found)) {
        // The lock comes first in the `||`, because IsAllLocked has to see this position. With CAT
        // already spelled and all three found, the first two positions give false and the third
        // locks the last slot, which gives true.
        if (!answerInventory.IsSlotLocked(position) && (LockFoundLetter(position, reason) || IsAllLocked())) {
            isNewAnswer = true;
        }
    }
    for (const int position : positionsOf(Almost)) {
        MarkMisplaced(answer[position]);
    }
    for (const int position : positionsOf(Found)) {
        MarkSurplus(answer[position]);
    }
    for (const char16_t letter : record.WrongLetters) {
        // The record may date from another answer of the same length, and must not take away a letter of this one.
        if (CountCopies({letter, Neutral | Almost}) > CountOpenPositions(letter)) {
            RuleOut({letter, Neutral});
        }
    }
    return isNewAnswer;
}

void LetterBoard::ReturnMarkedLetters() {
    for (int position = 0; position < answerInventory.Size(); ++position) {
        const LetterStatus status = answerInventory.GetItemInSlot(position).Status;
        if (status != Almost && status != Wrong) {
            continue;
        }
        if (const auto slot = ReturnToPool(position, AddLetterReason_System); slot && status == Wrong) {
            allLetterInventory.LockSlot(*slot);
        }
    }
}

// For CAT with its only T in slot 0 and position 2 found, the pool has no T, so the one in slot 0
// is moved. The lock comes after the add, since a locked slot refuses letters.
bool LetterBoard::LockFoundLetter(int position, std::string_view reason) {
    const char16_t letter = answer[position];
    const bool isMissing = answerInventory.GetItemInSlot(position).Value != letter;
    if (isMissing) {
        if (answerInventory.GetNumberInSlot(position) > 0) {
            ReturnToPool(position, AddLetterReason_System);
        }
        if (const auto inPool = allLetterInventory.GetFirstIndexWithCharNotLocked(letter)) {
            Take(allLetterInventory, *inPool);
        } else if (const auto inRow = answerInventory.GetFirstIndexWithCharNotLocked(letter)) {
            Take(answerInventory, *inRow);
        }
        answerInventory.AddItemToSlotForSure(position, {letter, Found}, reason);
    }
    answerInventory.LockSlot(position);
    answerInventory.SetStatus(position, Found);
    return isMissing;
}

void LetterBoard::MarkMisplaced(char16_t letter) {
    const int open = CountOpenPositions(letter);
    if (const auto inRow = answerInventory.GetFirstIndexOfCharWithStatus({letter, Neutral})) {
        // With one open L, the first L to be marked finds 0 < 1 and becomes Almost, and the next
        // finds 1 < 1 and becomes Wrong.
        answerInventory.SetStatus(*inRow, CountCopies({letter, Almost}) < open ? Almost : Wrong);
    } else if (const auto inPool = allLetterInventory.GetFirstIndexOfCharWithStatus({letter, Neutral})) {
        const int marked = allLetterInventory.GetCharCountWithStatus({letter, Almost});
        allLetterInventory.SetStatus(*inPool, marked < open ? Almost : Wrong);
    }
}

void LetterBoard::MarkSurplus(char16_t letter) {
    // If the answer has one A, a locked A and another that is still Almost make 2 > 1, so the
    // Almost copy is ruled out.
    if (CountCopies({letter, Almost | Found}) > std::ranges::count(answer, letter)) {
        RuleOut({letter, Almost});
    }
}

void LetterBoard::RuleOut(InInventoryChar copy) {
    if (const auto inRow = answerInventory.GetFirstIndexOfCharWithStatus(copy)) {
        // Not locked here, so that it can still be taken back; ReturnMarkedLetters locks it once
        // it is in the pool.
        answerInventory.SetStatus(*inRow, Wrong);
    } else if (const auto inPool = allLetterInventory.GetFirstIndexOfCharWithStatus(copy)) {
        allLetterInventory.SetStatus(*inPool, Wrong);
        allLetterInventory.LockSlot(*inPool);
    }
}

std::optional<int> LetterBoard::ReturnToPool(int answerSlot, std::string_view reason) {
    return Move(answerInventory, answerSlot, allLetterInventory, reason);
}

int LetterBoard::CountCopies(InInventoryChar copy) const {
    return answerInventory.GetCharCountWithStatus(copy) + allLetterInventory.GetCharCountWithStatus(copy);
}

int LetterBoard::CountOpenPositions(char16_t letter) const {
    return static_cast<int>(std::ranges::count(answer, letter)) -
           answerInventory.GetCharCountWithStatus({letter, Found});
}

bool LetterBoard::IsAllLocked() const {
    return std::ranges::all_of(std::views::iota(0, answerInventory.Size()),
                               [this](int position) { return answerInventory.IsSlotLocked(position); });
}

} // namespace Zelto
