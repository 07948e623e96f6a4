/*
 * Runs a rewarded video and settles its outcome in one callback, which pays the extra first and
 * then tells the caller.
 */
#include "game/screens/reward/RewardMultiplier.h"

#include "engine/system/storage/Saves.h"
#include "game/core/GameManager.h"

namespace Zelto {

void MultiplyForVideo(const CountableResourceTuple& reward, int factor, const std::string& placement,
                      std::function<void(bool wasSeen)> onEnded) {
    // The reward itself is paid already, so only the rest is owed: 10 at factor 3 leaves 10 * 2 =
    // 20. The lambda owns its copy, so it does not depend on the caller's `reward` living on.
    auto settle = [extra = reward.Times(factor - 1), onEnded = std::move(onEnded)](bool wasSeen) {
        if (wasSeen) {
            // The pause in interstitials and the extra are saved as one.
            const Engine::Saves::Batch batch;
            GameManager::QuestionInterstitialManager().SkipNextDisplaysAfterRewarded();
            // A factor of 1 leaves an extra of 0, and nothing is added.
            if (extra.Amount > 0) {
                GameManager::CountableResourcesManager().Add(extra);
            }
        }
        onEnded(wasSeen);
    };
    GameManager::RewardedDisplayer().DisplayRewarded(placement, std::move(settle));
}

} // namespace Zelto
