/*
 * Offers a rewarded video and adds the configured reward once it has been seen. Creation connects
 * to the ad service, writes the amount into the texts and sets the visibility from whether a video
 * is ready. A tap hides the button, and the next loaded video can bring it back, this time with
 * the animation.
 */
#include "game/screens/widgets/WatchAdToEarnResourceButton.h"

#include "engine/base/Format.h"
#include "engine/system/media/Audio.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "game/core/GameManager.h"
#include "game/core/Services.h"
#include "game/core/pacing/RewardedDisplayer.h"

namespace Zelto {

void WatchAdToEarnResourceButton::WatchAd() {
    Engine::Audio::Play("click");
    // The animation flag makes no difference here, because hiding returns before any transition is
    // played.
    SetActive(false, true);
    // Not bound to the button: the reward is owed even if it has gone by the end of the video.
    GameManager::RewardedDisplayer().DisplayRewarded(trackingEventName, [](bool seen) {
        // A video that was not seen to the required point pays nothing.
        if (seen) {
            GameManager::CountableResourcesManager().Add(GameManager::GameConfig().WatchAdReward);
        }
    });
    Talvek::Utilities::TalvekTracker::Instance().TrackEvent(trackingEventName);
}

void WatchAdToEarnResourceButton::SetActive(bool active, bool withAnimation) {
    // With canBeDisabled off, this method changes nothing in either direction. A repeated request
    // also ends here, so the transitions do not play again on a button already in sight.
    if (!canBeDisabled || Object().IsActiveSelf() == active) {
        return;
    }
    for (const auto& transition : transitions) {
        // All the transition objects and the button are switched on before the first transition is
        // played or prepared.
        transition->Object().SetActive(active);
    }
    Object().SetActive(active);
    if (!active) {
        return;
    }
    for (const auto& transition : transitions) {
        if (withAnimation) {
            transition->PlayIn();
        } else {
            transition->PrepareOut();
        }
    }
}

void WatchAdToEarnResourceButton::OnCreate() {
    Services::AdService().OnRewardedLoaded.Connect(*this, [this] { FollowAdService(true); });
    ShowReward();
    FollowAdService(false);
}

void WatchAdToEarnResourceButton::ShowReward() const {
    const int amount = GameManager::GameConfig().WatchAdReward.Amount;
    if (costText) {
        costText->SetText(Engine::Format(costFormat, {amount}));
    }
    if (costLocalizeText) {
        costLocalizeText->SetParameter(0, amount);
    }
    for (const auto& text : secondaryLocalizeTexts) {
        text->SetParameter(0, amount);
    }
}

void WatchAdToEarnResourceButton::FollowAdService(bool withAnimation) {
    SetActive(Services::AdService().IsRewardedReady(), withAnimation);
}

} // namespace Zelto
