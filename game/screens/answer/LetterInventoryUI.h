#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/screens/answer/LetterSlotUI.h"

namespace Zelto {

/// Shows a row of letters slot by slot, over several lines where it is long and has spaces to split at.
class LetterInventoryUI : public Engine::Component {
public:
    /// Where each line starts, followed by the text's length. Every line but the first starts on a space.
    [[nodiscard]] static std::vector<int> FindSplitIndexes(std::u16string_view text, int wantedLines);

    void Setup(std::shared_ptr<LetterInventory> row, LetterSlotUI::Allower allower);
    void Redraw();
    [[nodiscard]] LetterSlotUI& GetLetterSlot(int index) const { return *letterSlots.at(index); }
    [[nodiscard]] const std::vector<Engine::Ref<LetterSlotUI>>& LetterSlots() const { return letterSlots; }

    /// Both do nothing while the row is hidden.
    void NotifyGoodAnswer();
    void NotifyWrongAnswer();

    /// With the number of slots.
    Engine::Event<int> OnRedrawn;

    Engine::Template letterSlotUITemplate;
    /// One for each possible line.
    std::vector<Engine::Ref<Engine::SceneObject>> letterSlotUIContainers;
    int maxAnswerLengthBeforeSplit = 8;
    Engine::Ref<Engine::Transition> wrongAnswerTransition;

private:
    void AddSlot(Engine::SceneObject& line, int index, bool isFirstInRow);
    void FitSlots(int longestLine);
    [[nodiscard]] float GetLetterSpacing();

    std::shared_ptr<LetterInventory> inventory;
    std::vector<Engine::Ref<LetterSlotUI>> letterSlots;
    std::optional<float> spacingBetweenLetters;
    LetterSlotUI::Allower keyboardInteractionAllower;
    Engine::Subscriptions slotChanges;
};

} // namespace Zelto
