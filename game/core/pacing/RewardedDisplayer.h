#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "game/core/pacing/AdFormatDecider.h"

namespace Zelto {

/// Shows the ad that a reward was offered for, and tells the player when there is none or they left it too early.
class RewardedDisplayer : public Engine::Tracked {
public:
    using Callback = std::function<void(bool isRewardDue)>;

    explicit RewardedDisplayer(AdFormatDecider& adFormatDecider) : adFormatDecider(adFormatDecider) {}

    /// Calls back once the ad, and any notice about it, has closed. A new request replaces one that is still open.
    void DisplayRewarded(const std::string& placementId, Callback callback);

private:
    void OnRewardedDisplayed(bool success);
    void OnInterstitialDisplayed();
    void OnAdDisplayed(bool success);
    void ShowNoAdAvailablePopupAndCallback();
    void RefuseWithNotice(std::string identifier, std::string_view textKey);

    AdFormatDecider& adFormatDecider;
    Callback currentCallback;
    std::string currentPlacementId;
    double currentProba = 0;
};

} // namespace Zelto
