/*
 * Answers the lookups on the tuning that take more than reading a field: a hint's price, a
 * placement's video odds, and the shop icons by name, which are built once and cached.
 */
#include "game/core/tuning/GameConfig.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Zelto {

CountableResourceTuple GameConfig::GetHintCost(Hint hint) const {
    const auto found = std::ranges::find(HintCosts, hint, &HintCost::Hint);
    if (found == HintCosts.end()) {
        throw std::logic_error(fmt::format("The hint {} has no cost.", ToString(hint)));
    }
    return found->Cost;
}

std::vector<RewardedProbaWithProgressionValue> GameConfig::GetRewardedProbasWithProgressionValue(
    const std::string& placementId) const {
    const auto found = RewardedProbasWithProgressionValueByPlacementId.find(placementId);
    if (found == RewardedProbasWithProgressionValueByPlacementId.end() || found->second.empty()) {
        return {{.MaxProgression = 0, .RewardedAdProbability = 1}};
    }
    return found->second;
}

const std::map<std::string, Engine::Sprite>& GameConfig::ShopSpritesById() const {
    if (!shopSpritesById) {
        // Filled in a local first: if a repeated name throws, the cache stays empty and the next
        // call builds and throws again, instead of returning half a map.
        std::map<std::string, Engine::Sprite> sprites;
        for (const std::string& name : shopSprites) {
            if (!sprites.emplace(name, Engine::Sprite::Icon(name)).second) {
                throw std::invalid_argument(fmt::format("Two shop pictures are named \"{}\".", name));
            }
        }
        shopSpritesById = std::move(sprites);
    }
    return *shopSpritesById;
}

} // namespace Zelto
