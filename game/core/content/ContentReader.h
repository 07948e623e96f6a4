#pragma once

#include <cstddef>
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

/// In UTF-16 units. No answer is longer, so the keyboard takes no more.
inline constexpr std::size_t LongestAnswer = 60;
/// A label or a title that long fills the screen already, and a longer one only costs time and memory to show.
inline constexpr std::size_t LongestText = 1000;
/// The main answer is spelled in two lines of letter slots, of at most this many each.
inline constexpr std::size_t SlotsPerLine = 12;

[[nodiscard]] ContentResult<GameDataDto> ReadGameData(std::string_view json);
[[nodiscard]] ContentResult<DailyDataDto> ReadDailyData(std::string_view json);

/// The first thing that makes the content unplayable, with its place.
[[nodiscard]] std::optional<std::string> FindFault(const GameDataDto& content);
[[nodiscard]] std::optional<std::string> FindFault(const DailyDataDto& content);

} // namespace ContentReader

} // namespace Zelto
