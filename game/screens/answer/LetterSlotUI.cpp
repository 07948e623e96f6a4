/*
 * Ties one slot of a shared letter row to its visuals. Setup stores the row and index first,
 * because the lock state and count it then draws are read back from that row. A tap returns to the
 * row as a slot index.
 */
#include "game/screens/answer/LetterSlotUI.h"

namespace Zelto {

void LetterSlotUI::Setup(std::shared_ptr<const LetterInventory> row, int slot, bool isFirst, Allower allower,
                         bool animate) {
    inventory = std::move(row);
    index = slot;
    isFirstInRow = isFirst;
    keyboardInteractionAllower = std::move(allower);

    const InInventoryChar item = inventory->GetItemInSlot(index);
    letterVisual->SetLetter(item, GetNumber(), item.Status, IsLocked(), animate);
    letterVisual->SetColor(GetStatusColor(item.Status));
    backgroundVisual->SetActive(!IsLocked());
    // A blank first slot hides the whole object; a later blank leaves it active.
    Object().SetActive(!isFirstInRow || item.Value != u' ');
}

void LetterSlotUI::Setup(std::shared_ptr<const LetterInventory> row, int slot, Allower allower) {
    Setup(std::move(row), slot, isFirstInRow, std::move(allower), true);
}

Engine::Color LetterSlotUI::GetStatusColor(LetterStatus status) const {
    switch (status) {
    case LetterStatus::Neutral:
        return neutralColor;
    case LetterStatus::Almost:
        return almostFoundColor;
    case LetterStatus::Found:
        return foundColor;
    case LetterStatus::Wrong:
        return wrongColor;
    default:
        return Engine::Colors::Clear;
    }
}

bool LetterSlotUI::CanClick() const {
    // The allower is asked last, so an empty or locked slot opens no popup.
    return GetNumber() > 0 && !IsLocked() && keyboardInteractionAllower->CanInteractWithKeyboard();
}

void LetterSlotUI::Click() const {
    if (CanClick()) {
        inventory->Click(index);
    }
}

} // namespace Zelto
