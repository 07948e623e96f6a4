#pragma once

#include <map>
#include <string>
#include <tuple>

#include "framework/core/persistence/IPersistenceManager.h"
#include "framework/core/providers/RandomProvider.h"

namespace Zelto {

class GameConfig;

struct PlacementIdAdFormatData {
    /// From 0 up to, but not including, 1.
    double CurrentNumber = 0;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"CurrentNumber", &PlacementIdAdFormatData::CurrentNumber}};
    }
};

/// Decides whether a reward is offered for a rewarded video or an interstitial, and spreads the two evenly.
///
/// Each placement keeps a number that every seen ad moves on by the video's probability, modulo 1. The next ad is a
/// video while the number lies below that probability.
class AdFormatDecider {
public:
    /// Keeps a reference to each of its arguments.
    AdFormatDecider(Talvek::Persistence::IPersistenceManager& persistenceManager,
                    Talvek::Utilities::IRandomProvider& randomProvider, const GameConfig& gameConfig);

    [[nodiscard]] double GetProba(const std::string& placementId, int completedQuestionCount) const;
    /// Sets `rewardedProba` to what `ValidateAdSeen` needs once the ad has been seen.
    [[nodiscard]] bool ShouldDisplayRewardedBasedOnProgression(const std::string& placementId, int progression,
                                                               double& rewardedProba);
    void ValidateAdSeen(const std::string& placementId, double rewardedProba);
    void Save();

private:
    Talvek::Persistence::IPersistenceManager& persistenceManager;
    Talvek::Utilities::IRandomProvider& randomProvider;
    const GameConfig& gameConfig;
    std::map<std::string, PlacementIdAdFormatData> rewardedAndInsterstitialSeenByAdplacementId;
};

} // namespace Zelto
