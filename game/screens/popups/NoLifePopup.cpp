#include "game/screens/popups/NoLifePopup.h"

#include "framework/core/analytics/TalvekTracker.h"
#include "game/core/GameManager.h"
#include "game/core/pacing/RewardedDisplayer.h"
#include "game/screens/shop/ShopPopup.h"

namespace Zelto {

namespace TalvekTracker = Talvek::Utilities::TalvekTracker;

void NoLifePopup::ClickWatchAd() {
    TalvekTracker::Instance().TrackEvent("noLifePopup_clickRewardedAd");
    // The life is owed even if the popup has gone by the end of the video.
    GameManager::RewardedDisplayer().DisplayRewarded("refillLife", [self = Engine::Ref<NoLifePopup>(this)](bool seen) {
        if (seen && GameManager::Motor().RefillLife(true) && self) {
            self->Close();
        }
    });
}

void NoLifePopup::PayPrice() {
    TalvekTracker::Instance().TrackEvent("noLifePopup_clickSoftReload");
    if (!GameManager::Motor().RefillLife(false)) {
        ShopPopup::Open("shop");
    }
    Close();
}

void NoLifePopup::OnCreated() {
    BasePopup::OnCreated();
    const GameConfig& config = GameManager::GameConfig();
    costButton->SetCost(config.LifeRefillCost);
    costButton->OnClick.Connect(*this, &NoLifePopup::PayPrice);
    refillTextLocalizeText->SetParameter(0, int{config.LifeRefillCount});
    // A tuning may make a refill give nothing, which no price or video should buy.
    if (!GameManager::Motor().CanRefillLife()) {
        refillTextLocalizeText->Object().SetActive(false);
        watchButton->Object().SetActive(false);
        costButton->Object().SetActive(false);
    }
}

} // namespace Zelto
