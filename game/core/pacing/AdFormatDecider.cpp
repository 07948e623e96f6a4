/*
 * Chooses between a rewarded video and an interstitial for each placement, from a probability that
 * depends on the player's progression. ShouldDisplayRewardedBasedOnProgression only compares the
 * placement's number with that probability, so asking again before an ad is seen gives the same
 * answer for the same probability. ValidateAdSeen then moves the number on and saves it.
 */
#include "game/core/pacing/AdFormatDecider.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/core/tuning/GameConfig.h"

namespace Zelto {
namespace {

constexpr const char* PersistenceKey = "AdFormatDecider";

} // namespace

AdFormatDecider::AdFormatDecider(Talvek::Persistence::IPersistenceManager& persistenceManager,
                                 Talvek::Utilities::IRandomProvider& randomProvider, const GameConfig& gameConfig)
    : persistenceManager(persistenceManager),
      randomProvider(randomProvider),
      gameConfig(gameConfig),
      rewardedAndInsterstitialSeenByAdplacementId(
          persistenceManager.GetData<std::map<std::string, PlacementIdAdFormatData>>(PersistenceKey)) {}

double AdFormatDecider::GetProba(const std::string& placementId, int completedQuestionCount) const {
    const auto entries = gameConfig.GetRewardedProbasWithProgressionValue(placementId);
    // Takes the first entry whose limit reaches the count, so entries must be in ascending order
    // and there must be at least one. With limits 10 and 50, a count of 10 uses the first, while
    // 11 and 80 use the second.
    const auto found = std::ranges::find_if(
        entries, [&](const auto& entry) { return entry.MaxProgression >= completedQuestionCount; });
    return (found == entries.end() ? entries.back() : *found).RewardedAdProbability;
}

bool AdFormatDecider::ShouldDisplayRewardedBasedOnProgression(const std::string& placementId, int progression,
                                                              double& rewardedProba) {
    rewardedProba = GetProba(placementId, progression);
    // At these extremes the answer is fixed, and no number is created for the placement.
    if (rewardedProba <= 0 || rewardedProba >= 1) {
        return rewardedProba >= 1;
    }
    const auto [entry, isNew] = rewardedAndInsterstitialSeenByAdplacementId.try_emplace(placementId);
    double& number = entry->second.CurrentNumber;
    if (isNew) {
        // A random start keeps new placements from all beginning with the same format.
        number = randomProvider.GetRandomValue();
    }
    const bool isRewarded = number < rewardedProba;
    Engine::Log::Write(Engine::Log::Level::Info,
                       Engine::Format("{0} < {1} = {2}", {number, rewardedProba, isRewarded}));
    return isRewarded;
}

void AdFormatDecider::ValidateAdSeen(const std::string& placementId, double rewardedProba) {
    const auto entry = rewardedAndInsterstitialSeenByAdplacementId.find(placementId);
    if (entry == rewardedAndInsterstitialSeenByAdplacementId.end()) {
        return;
    }
    double& number = entry->second.CurrentNumber;
    // With probability 0.4 and a number of 0.1, the numbers run 0.1, 0.5, 0.9, 0.3, 0.7 and back
    // to 0.1, so 2 ads in 5 are videos. The clamp keeps the sum below 2, so one subtraction is
    // enough.
    number += std::clamp(rewardedProba, 0.0, 1.0);
    if (number >= 1) {
        number -= 1;
    }
    Save();
}

void AdFormatDecider::Save() {
    persistenceManager.Set(PersistenceKey, rewardedAndInsterstitialSeenByAdplacementId);
}

} // namespace Zelto
