#pragma once

#include <memory>

#include "engine/ui/layout/Layout.h"
#include "game/screens/answer/IKeyboardInteractionAllower.h"
#include "game/screens/answer/LetterVisual.h"

namespace Zelto {

/// Shows one slot of a row of letters, and passes a tap on to the row.
class LetterSlotUI : public Engine::Component {
public:
    using Allower = Engine::Ref<IKeyboardInteractionAllower>;

    void Setup(std::shared_ptr<const LetterInventory> row, int slot, bool isFirst, Allower allower, bool animate);
    /// Keeps its place in the line, and animates.
    void Setup(std::shared_ptr<const LetterInventory> row, int slot, Allower allower);
    void SetMaxWidth(float max) { layoutElement->SetPreferredWidth(std::min(defaultPreferedWidth, max)); }

    [[nodiscard]] bool IsLocked() const { return inventory->IsSlotLocked(index); }
    [[nodiscard]] int GetNumber() const { return inventory->GetNumberInSlot(index); }
    [[nodiscard]] Engine::Color GetStatusColor(LetterStatus status) const;

    /// Asks the allower, which may open a popup.
    [[nodiscard]] bool CanClick() const;
    void Click() const;

    Engine::Ref<LetterVisual> letterVisual;
    Engine::Ref<Engine::SceneObject> backgroundVisual;
    Engine::Ref<Engine::LayoutElement> layoutElement;
    float defaultPreferedWidth = 0;
    Engine::Color wrongColor;
    Engine::Color foundColor;
    Engine::Color almostFoundColor;
    Engine::Color neutralColor;

private:
    std::shared_ptr<const LetterInventory> inventory;
    int index = 0;
    bool isFirstInRow = false;
    Allower keyboardInteractionAllower;
};

} // namespace Zelto
