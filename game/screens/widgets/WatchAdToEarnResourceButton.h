#pragma once

#include <string>
#include <vector>

#include "engine/ui/effects/Transition.h"
#include "engine/ui/text/Label.h"
#include "framework/online/localization/LocalizeText.h"

namespace Zelto {

/// Pays a fixed reward for a watched video, and can keep out of sight while there is none to show.
class WatchAdToEarnResourceButton : public Engine::Component {
public:
    void WatchAd();
    void SetActive(bool active, bool withAnimation);

    bool canBeDisabled = true;
    /// Also the ad's placement.
    std::string trackingEventName;
    std::vector<Engine::Ref<Engine::Transition>> transitions;

    /// Whichever of these are set show the reward's amount.
    Engine::Ref<Engine::Label> costText;
    std::string costFormat = "+{0}";
    Engine::Ref<Talvek::Localization::LocalizeText> costLocalizeText;
    std::vector<Engine::Ref<Talvek::Localization::LocalizeText>> secondaryLocalizeTexts;

private:
    void OnCreate() override;
    void ShowReward() const;
    void FollowAdService(bool withAnimation);
};

} // namespace Zelto
