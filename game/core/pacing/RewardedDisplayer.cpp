/*
 * Turns a request for a reward into a rewarded video, an interstitial or a notice, and answers
 * through one callback. The decider picks the format, the ad service shows it, and the closing
 * handlers lead either to `callback(true)` or to a notice whose closing gives `callback(false)`.
 * The request in progress lives in the members, so there is one at a time.
 */
#include "game/core/pacing/RewardedDisplayer.h"

#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/core/Services.h"
#include "game/core/views/ConfirmPopup.h"

namespace Zelto {

void RewardedDisplayer::DisplayRewarded(const std::string& placementId, Callback callback) {
    currentCallback = std::move(callback);
    // An empty placement gets a name here, as the decider, the log and the ad service all use it.
    currentPlacementId = placementId.empty() ? "default" : placementId;
    const bool isVideo = adFormatDecider.ShouldDisplayRewardedBasedOnProgression(
        currentPlacementId, GameManager::QuestionManager().GetAllWorldCompletedQuestionCount(), currentProba);
    Engine::Log::Write(
        Engine::Log::Level::Info,
        Engine::Format("RewardedDisplayer - DisplayRewarded : placementId={0} shouldDisplayRewarded={1} proba={2}",
                       {currentPlacementId, isVideo, currentProba}));

    auto& ads = Services::AdService();
    // There is no fallback to the other format: if the chosen one is not ready, the player gets
    // the notice.
    if (isVideo && ads.IsRewardedReady()) {
        ads.DisplayRewarded(Engine::Bind(this, &RewardedDisplayer::OnRewardedDisplayed), currentPlacementId);
    } else if (!isVideo && ads.IsInterstitialReady()) {
        ads.DisplayInterstitial(Engine::Bind(this, &RewardedDisplayer::OnInterstitialDisplayed), currentPlacementId);
    } else {
        ShowNoAdAvailablePopupAndCallback();
    }
}

void RewardedDisplayer::OnRewardedDisplayed(bool success) {
    if (success) {
        // Only an ad seen to the end is reported to the decider, with the placement and
        // probability of this request.
        adFormatDecider.ValidateAdSeen(currentPlacementId, currentProba);
    }
    OnAdDisplayed(success);
}

void RewardedDisplayer::OnInterstitialDisplayed() {
    // An interstitial closes without a result, so it counts as seen and the reward is due.
    OnRewardedDisplayed(true);
}

void RewardedDisplayer::OnAdDisplayed(bool success) {
    if (!success) {
        RefuseWithNotice("rewarded_rules", "popup.rewardedSkipped.rules");
    } else if (const Callback callback = std::exchange(currentCallback, {})) {
        callback(true);
    }
}

void RewardedDisplayer::ShowNoAdAvailablePopupAndCallback() {
    RefuseWithNotice("no_rewarded_available", "confirmPopup.noRewardedAvailable");
}

void RewardedDisplayer::RefuseWithNotice(std::string identifier, std::string_view textKey) {
    const auto popup =
        Talvek::Navigation::NavigationManager::Instance()->CreatePopup<ConfirmPopup>(std::move(identifier));
    popup->LocalizeContent(textKey);
    // The notice keeps its own caller, so that closing it cannot refuse a request that came later.
    popup->OnClosed.Connect([callback = currentCallback] {
        if (callback) {
            callback(false);
        }
    });
    popup->Show();
}

} // namespace Zelto
