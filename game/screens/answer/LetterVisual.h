#pragma once

#include "engine/ui/effects/Transition.h"
#include "engine/ui/text/Label.h"
#include "game/screens/answer/LetterInventory.h"

namespace Zelto {

/// The tile of a letter, with a face for each thing that the player can know of it.
class LetterVisual : public Engine::Component {
public:
    [[nodiscard]] InInventoryChar Letter() const { return letter; }
    void SetLetter(InInventoryChar item, int number, LetterStatus status, bool isLocked, bool animate);
    void SetColor(Engine::Color color) { letterTMP->SetColor(color); }
    void TryDisplay(bool animate) { SetVisible(true, animate); }
    void TryHide(bool animate) { SetVisible(false, animate); }

    Engine::Ref<Engine::Label> letterTMP;
    Engine::Ref<Engine::Label> letterCountText;
    Engine::Ref<Engine::SceneObject> letterCountGO;
    Engine::Ref<Engine::SceneObject> backgroundGO;
    /// These two lie over the plain background of a letter that can still be moved.
    Engine::Ref<Engine::SceneObject> almostMarkGO;
    Engine::Ref<Engine::SceneObject> wrongMarkGO;
    Engine::Ref<Engine::SceneObject> lockedBackgroundFoundGO;
    Engine::Ref<Engine::SceneObject> lockedBackgroundWrongGO;
    Engine::Ref<Engine::Transition> transition;

private:
    /// A transition that was cut short must not leave the tile half shown.
    void OnEnable() override { JumpToState(); }
    void SetVisible(bool visible, bool animate);
    void JumpToState();

    InInventoryChar letter;
    bool isVisible = true;
};

} // namespace Zelto
