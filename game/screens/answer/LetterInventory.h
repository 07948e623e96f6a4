#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "game/core/progress/QuestionPersistentData.h"

namespace Zelto {

template <class T>
concept IEqualComparable = requires(const T& item) {
    { item.IsEqual(item) } -> std::same_as<bool>;
};

[[nodiscard]] constexpr LetterStatus operator|(LetterStatus left, LetterStatus right) {
    return static_cast<LetterStatus>(static_cast<unsigned>(left) | static_cast<unsigned>(right));
}

[[nodiscard]] constexpr bool HasAny(LetterStatus status, LetterStatus mask) {
    return (static_cast<unsigned>(status) & static_cast<unsigned>(mask)) != 0;
}

/// A letter, and what the player knows of it.
struct InInventoryChar {
    [[nodiscard]] bool IsEqual(const InInventoryChar& other) const { return Value == other.Value; }

    /// 0 in an empty slot.
    char16_t Value = 0;
    LetterStatus Status = LetterStatus::NotSet;
};

static_assert(IEqualComparable<InInventoryChar>);

/// A fixed row of letter slots that reports every change: the answer, or the pool that it is spelled from.
class LetterInventory {
public:
    struct InventorySlot {
        InInventoryChar item;
        int number = 0;
    };

    explicit LetterInventory(std::size_t size = 0) : slots(size), lockedSlots(size) {}

    [[nodiscard]] int Size() const { return static_cast<int>(slots.size()); }
    [[nodiscard]] InInventoryChar GetItemInSlot(int slot) const { return slots.at(slot).item; }
    [[nodiscard]] int GetNumberInSlot(int slot) const { return slots.at(slot).number; }
    [[nodiscard]] bool IsSlotLocked(int index) const { return lockedSlots.at(index); }

    /// The first one that is also unlocked.
    [[nodiscard]] std::optional<int> FindEmptySlot() const;
    /// Letters do not stack, so any of them needs an empty slot.
    [[nodiscard]] std::optional<int> FindSlot(InInventoryChar /*item*/) const { return FindEmptySlot(); }
    [[nodiscard]] bool CanAddItem(InInventoryChar item) const { return FindSlot(item).has_value(); }
    [[nodiscard]] std::optional<int> GetFirstIndexWithCharNotLocked(char16_t letter) const;
    /// For these two, the status of `item` is a mask.
    [[nodiscard]] std::optional<int> GetFirstIndexOfCharWithStatus(InInventoryChar item) const;
    [[nodiscard]] int GetCharCountWithStatus(InInventoryChar item) const;
    /// With 0 for an empty slot.
    [[nodiscard]] std::u16string GetSlotAsCharArray() const;
    [[nodiscard]] bool IsEmptyOrWhiteSpace() const;

    /// Gives the slot that took the letter.
    std::optional<int> AddItem(InInventoryChar item, std::string_view reason);
    /// False when the slot is locked or holds that letter already.
    bool AddItemToSlotForSure(int index, InInventoryChar item, std::string_view reason);
    /// Falls back on the first empty slot when that one holds another letter.
    bool TryAddItemToSlot(int index, InInventoryChar item, std::string_view reason);
    /// Gives how many were removed, which is none from a locked slot.
    int RemoveFromSlot(int index, int number);
    /// A lock is never lifted.
    void LockSlot(int index);
    void SetStatus(int index, LetterStatus status);

    void Click(int index) const { OnClick.Raise(index, GetItemInSlot(index)); }
    void CheckFilled(std::string_view reason) const;
    void CheckFilledByFound(std::string_view reason) const;

    /// The slot, its item and its number after the change, and how many came or went.
    Engine::Event<int, InInventoryChar, int, int, std::string_view> OnInventorySlotAdd;
    Engine::Event<int, InInventoryChar, int, int> OnInventorySlotRemove;
    Engine::Event<int, bool> OnInventorySlotLock;
    Engine::Event<int, LetterStatus> OnLetterStatusChanged;
    Engine::Event<int, InInventoryChar> OnClick;
    /// With the reason for the last letter.
    Engine::Event<const std::u16string&, std::string_view> OnFilled;

private:
    std::vector<InventorySlot> slots;
    std::vector<bool> lockedSlots;
};

} // namespace Zelto
