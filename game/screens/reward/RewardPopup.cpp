/*
 * Shows a paid reward and runs the offer to multiply it. `SetReward` stores the amount, factor and
 * placement that the later steps read, and picks the panel. A tap locks the buttons and starts the
 * video, whose end either closes the popup or unlocks them.
 */
#include "game/screens/reward/RewardPopup.h"

#include <fmt/format.h>

#include "engine/system/media/Audio.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "game/screens/reward/RewardMultiplier.h"

namespace Zelto {

void RewardPopup::SetReward(CountableResourceTuple paid, int factor, std::string placement) {
    reward = std::move(paid);
    adFactor = factor;
    placementId = std::move(placement);
    RefreshUI();
    multiplyPanel->SetActive(adFactor > 1);
    defaultPanel->SetActive(adFactor <= 1);
}

void RewardPopup::RefreshUI() {
    adFactorLocalizeText->SetParameter(0, adFactor);
    // This is the amount already paid, not the multiplied one: 10 reads "+ 10" whatever the
    // factor.
    RewardAmountTMP->SetText(fmt::format("+ {0}", reward.Amount));
}

void RewardPopup::MultiplyAndCollectReward() {
    // A factor of 1 or less has no extra to earn, so no video is started.
    if (adFactor <= 1) {
        return;
    }
    // Locked until the video ends, so that a second tap cannot start another one for the same
    // reward.
    DeactivateButtons();
    Talvek::Utilities::TalvekTracker::Instance().TrackEvent("rewarded_multiplicator");
    MultiplyForVideo(reward, adFactor, placementId, Engine::Bind(this, &RewardPopup::HandleAdEnded));
}

void RewardPopup::OnEnter() {
    BasePopup::OnEnter();
    Engine::Audio::Play("quiz-completed");
}

void RewardPopup::HandleAdEnded(bool wasSeen) {
    if (wasSeen) {
        Close();
    } else {
        // An unseen video pays nothing, so the player may try again.
        ActivateButtons();
    }
}

void RewardPopup::SetButtonsInteractable(bool value) {
    for (const auto& button : buttons) {
        button->SetInteractable(value);
    }
}

} // namespace Zelto
