/*
 * Draws a letter row as one slot object per letter, spread over the given line containers. Setup
 * subscribes to the row and redraws everything; after that, each change refreshes just the slot it
 * names, since the row's size is fixed. A good answer is shown by changing the row itself, and the
 * slots follow through the same events. All slots get one width limit, taken from the longest
 * line.
 */
#include "game/screens/answer/LetterInventoryUI.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/layout/LayoutGroup.h"

namespace Zelto {
namespace {

int DivideRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

} // namespace

// HELLO BIG WORLD is 15 long with spaces at 5 and 9. For two lines the ideal split is 1 * 8 = 8,
// the closest space is 9, and the result is 0, 9, 15. Without spaces it is 0 and the length, which
// is one line.
std::vector<int> LetterInventoryUI::FindSplitIndexes(std::u16string_view text, int wantedLines) {
    const auto length = static_cast<int>(text.size());
    std::vector<int> spaces;
    for (int index = 0; index < length; ++index) {
        if (text[index] == u' ') {
            spaces.push_back(index);
        }
    }

    std::vector<int> splits{0};
    for (int line = 1; line < wantedLines && !spaces.empty(); ++line) {
        const int ideal = line * DivideRoundingUp(length, wantedLines);
        const auto closest = std::ranges::min_element(spaces, {}, [ideal](int at) { return std::abs(at - ideal); });
        splits.push_back(*closest);
        // Dropping the spaces up to the chosen one keeps the splits rising and uses no space
        // twice.
        spaces.erase(spaces.begin(), closest + 1);
    }
    splits.push_back(length);
    return splits;
}

void LetterInventoryUI::Setup(std::shared_ptr<LetterInventory> row, LetterSlotUI::Allower allower) {
    inventory = std::move(row);
    keyboardInteractionAllower = std::move(allower);

    const auto refresh = [this](int index, const auto&... /*change*/) {
        GetLetterSlot(index).Setup(inventory, index, keyboardInteractionAllower);
    };
    // Ends the subscriptions to an earlier row, which would otherwise go on refreshing these
    // slots.
    slotChanges = {};
    slotChanges += inventory->OnInventorySlotAdd.Subscribe(this, refresh);
    slotChanges += inventory->OnInventorySlotRemove.Subscribe(this, refresh);
    slotChanges += inventory->OnInventorySlotLock.Subscribe(this, refresh);
    slotChanges += inventory->OnLetterStatusChanged.Subscribe(this, refresh);
    Redraw();
}

void LetterInventoryUI::Redraw() {
    for (const auto& slot : std::exchange(letterSlots, {})) {
        slot->Object().Destroy();
    }

    const auto lineCount = static_cast<int>(letterSlotUIContainers.size());
    const int wantedLines = std::min(lineCount, DivideRoundingUp(inventory->Size(), maxAnswerLengthBeforeSplit));
    const std::vector<int> splits = FindSplitIndexes(inventory->GetSlotAsCharArray(), wantedLines);
    const auto usedLines = static_cast<int>(splits.size()) - 1;

    // Starts at 1 because FitSlots divides by it, and an empty row has no slots to count.
    int longestLine = 1;
    for (int line = 0; line < lineCount; ++line) {
        Engine::SceneObject& container = *letterSlotUIContainers[line];
        container.SetActive(line < usedLines);
        if (line < usedLines) {
            for (int index = splits[line]; index < splits[line + 1]; ++index) {
                AddSlot(container, index, index == splits[line]);
            }
            // The last of several lines starts on a space that is left out of the count: WORLD
            // with its space is 6 slots but counts as 5.
            const int hiddenSpaces = line > 0 && line == usedLines - 1 ? 1 : 0;
            longestLine = std::max(longestLine, splits[line + 1] - splits[line] - hiddenSpaces);
        }
    }
    FitSlots(longestLine);
    OnRedrawn.Raise(inventory->Size());
}

void LetterInventoryUI::NotifyGoodAnswer() {
    if (!IsActiveAndEnabled() || !inventory) {
        return;
    }
    for (int index = 0; index < inventory->Size(); ++index) {
        inventory->SetStatus(index, LetterStatus::Found);
        inventory->LockSlot(index);
    }
}

void LetterInventoryUI::NotifyWrongAnswer() {
    if (IsActiveAndEnabled()) {
        wrongAnswerTransition->PlayIn();
    }
}

void LetterInventoryUI::AddSlot(Engine::SceneObject& line, int index, bool isFirstInRow) {
    auto& slot =
        line.AddChild(fmt::format("{} {}", Object().Name(), index + 1), letterSlotUITemplate).Require<LetterSlotUI>();
    slot.Setup(inventory, index, isFirstInRow, keyboardInteractionAllower, false);
    letterSlots.emplace_back(slot);
}

void LetterInventoryUI::FitSlots(int longestLine) {
    const float width = letterSlotUIContainers.front()->Transform().Size().x;
    const auto count = static_cast<float>(longestLine);
    // The slots and the gaps between them share the width: 980 with 9 slots and gaps of 10 gives
    // (980 - 80) / 9 = 100.
    const float maxWidth = (width - GetLetterSpacing() * (count - 1)) / count;
    for (const auto& slot : letterSlots) {
        slot->SetMaxWidth(maxWidth);
    }
}

float LetterInventoryUI::GetLetterSpacing() {
    // Read once and kept, so later changes of the layout's spacing go unseen.
    if (!spacingBetweenLetters) {
        const Engine::SceneObject& line = *letterSlotUIContainers.front();
        const auto* stack = line.Get<Engine::HorizontalLayoutGroup>();
        spacingBetweenLetters = stack ? stack->Spacing() : line.Require<Engine::GridLayoutGroup>().Spacing().x;
    }
    return *spacingBetweenLetters;
}

} // namespace Zelto
