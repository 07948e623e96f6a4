/*
 * Declares the popup for a reward that was paid before it opened, so closing it loses nothing. Its
 * state comes from `SetReward`, and its buttons are locked and unlocked as a group around the
 * video.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "framework/online/localization/LocalizeText.h"
#include "game/core/resources/CountableResource.h"
#include "game/core/views/BasePopup.h"

namespace Zelto {

/// Shows a reward that has been paid already, and offers to multiply it for a video.
class RewardPopup : public BasePopup {
public:
    // A factor above 1 shows the panel with the offer, and any other the default panel.
    void SetReward(CountableResourceTuple paid, int factor, std::string placement);
    // Only rewrites the two texts from the stored values; the panels are left to `SetReward`.
    void RefreshUI();
    void MultiplyAndCollectReward();
    void ActivateButtons() { SetButtonsInteractable(true); }
    void DeactivateButtons() { SetButtonsInteractable(false); }

    Engine::Ref<Engine::Label> RewardAmountTMP;
    Engine::Ref<Talvek::Localization::LocalizeText> adFactorLocalizeText;
    Engine::Ref<Engine::SceneObject> defaultPanel;
    Engine::Ref<Engine::SceneObject> multiplyPanel;
    std::vector<Engine::Ref<Engine::Button>> buttons;

private:
    void OnEnter() override;
    void HandleAdEnded(bool wasSeen);
    void SetButtonsInteractable(bool value);

    CountableResourceTuple reward;
    // Until `SetReward` runs, 1 keeps `MultiplyAndCollectReward` from doing anything.
    int adFactor = 1;
    std::string placementId = "default";
};

// Adds no behaviour, but gives this popup a type of its own.
class QuizCompletedPopup : public RewardPopup {};

class QuizStepRewardPopup : public RewardPopup {};

} // namespace Zelto
