#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/content/ContentDtos.h"

namespace Zelto {

/// Content that the game can play, or else the reason why there is none.
template <class Dto>
struct ContentResult {
    std::optional<Dto> content;
    std::string error;
};

/// Reads content documents, wherever they come from, and refuses those that the game cannot play.
namespace ContentReader {

[[nodiscard]] ContentResult<GameDataDto> ReadGameData(std::string_view json);
[[nodiscard]] ContentResult<DailyDataDto> ReadDailyData(std::string_view json);

/// The first thing that makes the content unplayable, with its place.
[[nodiscard]] std::optional<std::string> FindFault(const GameDataDto& content);
[[nodiscard]] std::optional<std::string> FindFault(const DailyDataDto& content);

} // namespace ContentReader

} // namespace Zelto
