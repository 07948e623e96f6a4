/*
 * Sets a mark's look and its tap callback together; a tap without a callback does nothing.
 */
#include "game/screens/reward/QuizStepRewardUi.h"

namespace Zelto {

void QuizStepRewardUi::Setup(bool isClickable, bool isChecked, Engine::Action onClick) {
    button->SetInteractable(isClickable);
    checkGO->SetActive(isChecked);
    callback = std::move(onClick);
}

void QuizStepRewardUi::Click() const {
    if (callback) {
        callback();
    }
}

} // namespace Zelto
