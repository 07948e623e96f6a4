/*
 * Keeps a fixed row of slots and raises an event after each change. Letters come in through one
 * method, which first reports the slot and then checks whether the row is full, so listeners hear
 * of the last letter before they hear of the full row. A locked slot refuses adding and removing
 * but still takes a new status.
 */
#include "game/screens/answer/LetterInventory.h"

#include <algorithm>

namespace Zelto {
namespace {

template <class Predicate>
std::optional<int> FirstIndex(int size, Predicate matches) {
    for (int index = 0; index < size; ++index) {
        if (matches(index)) {
            return index;
        }
    }
    return std::nullopt;
}

// The letters must match and the statuses must share at least one bit, so one call can look for
// Neutral and Almost copies alike.
bool Holds(const LetterInventory::InventorySlot& slot, InInventoryChar wanted) {
    return slot.number > 0 && slot.item.IsEqual(wanted) && HasAny(slot.item.Status, wanted.Status);
}

} // namespace

std::optional<int> LetterInventory::FindEmptySlot() const {
    return FirstIndex(Size(), [&](int index) { return slots[index].number == 0 && !lockedSlots[index]; });
}

// The number need not be checked, since a slot that runs empty has its letter reset to 0.
std::optional<int> LetterInventory::GetFirstIndexWithCharNotLocked(char16_t letter) const {
    return FirstIndex(Size(), [&](int index) { return slots[index].item.Value == letter && !lockedSlots[index]; });
}

std::optional<int> LetterInventory::GetFirstIndexOfCharWithStatus(InInventoryChar item) const {
    return FirstIndex(Size(), [&](int index) { return Holds(slots[index], item); });
}

int LetterInventory::GetCharCountWithStatus(InInventoryChar item) const {
    return static_cast<int>(std::ranges::count_if(slots, [&](const InventorySlot& slot) { return Holds(slot, item); }));
}

std::u16string LetterInventory::GetSlotAsCharArray() const {
    std::u16string letters;
    for (const InventorySlot& slot : slots) {
        letters += slot.item.Value;
    }
    return letters;
}

bool LetterInventory::IsEmptyOrWhiteSpace() const {
    return std::ranges::all_of(slots,
                               [](const InventorySlot& slot) { return slot.number == 0 || slot.item.Value == u' '; });
}

std::optional<int> LetterInventory::AddItem(InInventoryChar item, std::string_view reason) {
    const auto index = FindSlot(item);
    if (index) {
        AddItemToSlotForSure(*index, item, reason);
    }
    return index;
}

bool LetterInventory::AddItemToSlotForSure(int index, InInventoryChar item, std::string_view reason) {
    InventorySlot& slot = slots.at(index);
    // The same letter is refused whatever its status, so a status is changed through SetStatus
    // instead. Another letter is overwritten, not moved elsewhere.
    if (IsSlotLocked(index) || (slot.number > 0 && slot.item.IsEqual(item))) {
        return false;
    }
    slot = {item, slot.number + 1};
    OnInventorySlotAdd.Raise(index, item, slot.number, 1, reason);
    CheckFilled(reason);
    return true;
}

bool LetterInventory::TryAddItemToSlot(int index, InInventoryChar item, std::string_view reason) {
    const bool isTaken = GetNumberInSlot(index) > 0 && !GetItemInSlot(index).IsEqual(item);
    return isTaken ? AddItem(item, reason).has_value() : AddItemToSlotForSure(index, item, reason);
}

int LetterInventory::RemoveFromSlot(int index, int number) {
    // This check also throws on a bad index, which the unchecked access below relies on.
    if (IsSlotLocked(index)) {
        return 0;
    }
    InventorySlot& slot = slots[index];
    const int removed = std::min(number, slot.number);
    slot.number -= removed;
    if (slot.number == 0) {
        slot.item = {};
    }
    // Raised after the reset, so a listener gets a blank item once the slot is empty. Removing 5
    // from a slot that holds 1 reports 0 left and 1 removed.
    OnInventorySlotRemove.Raise(index, slot.item, slot.number, removed);
    return removed;
}

void LetterInventory::LockSlot(int index) {
    lockedSlots.at(index) = true;
    OnInventorySlotLock.Raise(index, true);
}

void LetterInventory::SetStatus(int index, LetterStatus status) {
    slots.at(index).item.Status = status;
    OnLetterStatusChanged.Raise(index, status);
}

// Only unlocked empty slots hold the row open.
void LetterInventory::CheckFilled(std::string_view reason) const {
    if (!FindEmptySlot()) {
        OnFilled.Raise(GetSlotAsCharArray(), reason);
    }
}

void LetterInventory::CheckFilledByFound(std::string_view reason) const {
    if (std::ranges::all_of(slots, [](const InventorySlot& slot) { return slot.item.Status == LetterStatus::Found; })) {
        CheckFilled(reason);
    }
}

} // namespace Zelto
