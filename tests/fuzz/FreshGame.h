#pragma once

#include "engine/system/storage/TemporaryFolder.h"
#include "game/core/content/ContentDtos.h"
#include "game/core/tuning/GameConfig.h"

namespace Fuzzing {

/// The real managers over an empty data folder, with the game's tuning and a little content for an input to replace.
class FreshGame {
public:
    FreshGame();

    /// Starts as a launch does, and takes every kind of turn on the first questions of each world.
    void Play();

    Engine::TemporaryFolder data;
    Zelto::GameConfig config;
    Zelto::GameDataDto content;
    Zelto::DailyDataDto daily;
};

} // namespace Fuzzing
