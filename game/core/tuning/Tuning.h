#pragma once

#include <string_view>

#include "game/core/tuning/GameConfig.h"

namespace Zelto {

/// Coins: what every price and reward is counted in.
[[nodiscard]] const CountableResourcePtr& SoftResource();
[[nodiscard]] const CountableResourcePtr& HardResource();

/// The values that the game ships with. The shop's templates and the reminders' screen and popup belong to the scenes,
/// so whoever puts the program together adds them.
[[nodiscard]] GameConfig MakeTuning(std::string_view serverUrl);

} // namespace Zelto
