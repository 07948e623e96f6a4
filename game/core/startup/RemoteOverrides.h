#pragma once

#include "framework/online/config/RemoteConfigManager.h"
#include "game/core/tuning/GameConfig.h"

namespace Zelto {

/// Overwrites the fields of the tuning for which the remote configuration has a value. A value that does not fit its
/// field is logged, and leaves that field alone.
void ApplyRemoteOverrides(GameConfig& config, const Talvek::RemoteConfig::RemoteConfigManager& remote);

} // namespace Zelto
