#pragma once

#include "engine/ui/controls/Button.h"
#include "framework/online/localization/LocalizeText.h"
#include "game/core/views/BasePopup.h"
#include "game/screens/widgets/costs/CostButton.h"

namespace Zelto {

/// Offers to refill the lives of the current question, for a video or for coins, when a refill would give one.
class NoLifePopup : public BasePopup {
public:
    /// The popup stays open unless the video is watched to its end.
    void ClickWatchAd();
    /// A player who cannot pay is taken to the shop.
    void PayPrice();

    /// Its parameter is the number of lives that a refill gives.
    Engine::Ref<Talvek::Localization::LocalizeText> refillTextLocalizeText;
    Engine::Ref<CostButton> costButton;
    Engine::Ref<Engine::Button> watchButton;

private:
    void OnCreated() override;
};

} // namespace Zelto
