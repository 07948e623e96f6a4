#include "game/screens/reward/RewardMultiplier.h"

#include "game/core/GameManager.h"

namespace Zelto {

void MultiplyForVideo(const CountableResourceTuple& reward, int factor, const std::string& placement,
                      std::function<void(bool wasSeen)> onEnded) {
    auto settle = [extra = reward.Times(factor - 1), onEnded = std::move(onEnded)](bool wasSeen) {
        if (wasSeen) {
            GameManager::QuestionInterstitialManager().SkipNextDisplaysAfterRewarded();
            if (extra.Amount > 0) {
                GameManager::CountableResourcesManager().Add(extra);
            }
        }
        onEnded(wasSeen);
    };
    GameManager::RewardedDisplayer().DisplayRewarded(placement, std::move(settle));
}

} // namespace Zelto
