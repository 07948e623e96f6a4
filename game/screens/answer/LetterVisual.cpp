/*
 * Turns a letter, its count and its status into the faces of one tile, and plays or skips a
 * transition when the letter comes or goes. isVisible holds the wanted state, so JumpToState can
 * settle the tile from it, and asking for the same state twice does nothing.
 */
#include "game/screens/answer/LetterVisual.h"

#include "engine/base/Text.h"

namespace Zelto {

void LetterVisual::SetLetter(InInventoryChar item, int number, LetterStatus status, bool isLocked, bool animate) {
    letter = item;
    Object().SetActive(item.Value != u' ');
    if (item.Value == u' ') {
        return;
    }
    letterTMP->SetText(number > 0 ? Engine::Label::Escape(Engine::Text::ToUtf8({&item.Value, 1})) : "");
    letterCountText->SetText(std::to_string(number));
    letterCountGO->SetActive(number > 1);
    SetVisible(number > 0, animate);

    const bool isFound = HasAny(status, LetterStatus::Found);
    // Found outranks Wrong when a status carries both, so a locked tile shows at most one of the
    // two backgrounds.
    const bool isWrong = !isFound && HasAny(status, LetterStatus::Wrong);
    backgroundGO->SetActive(!isLocked);
    almostMarkGO->SetActive(!isLocked && status == LetterStatus::Almost);
    wrongMarkGO->SetActive(!isLocked && isWrong);
    lockedBackgroundFoundGO->SetActive(isLocked && isFound);
    lockedBackgroundWrongGO->SetActive(isLocked && isWrong);
}

void LetterVisual::SetVisible(bool visible, bool animate) {
    if (std::exchange(isVisible, visible) == visible) {
        return;
    }
    if (!animate) {
        JumpToState();
    } else if (visible) {
        transition->PlayIn();
    } else {
        transition->PlayOut();
    }
}

void LetterVisual::JumpToState() {
    // The calls cross over: a shown tile is readied for its way out, a hidden one for its way in.
    if (isVisible) {
        transition->PrepareOut();
    } else {
        transition->PrepareIn();
    }
}

} // namespace Zelto
