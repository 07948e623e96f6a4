/*
 * Plays a panel in and out, holding one callback between the two.
 */
#include "game/screens/reward/QuizRewardPanel.h"

namespace Zelto {

void QuizRewardPanel::Show(Engine::Action onHidden) {
    transition->PlayIn();
    callback = std::move(onHidden);
}

void QuizRewardPanel::Hide() {
    transition->PlayOut();
    OnClosed.Raise();
    // The member is emptied before the call, so `onHidden` may show the panel again without losing
    // its new callback.
    if (const Engine::Action onHidden = std::exchange(callback, {})) {
        onHidden();
    }
}

} // namespace Zelto
