#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/content/ContentDtos.h"

namespace Zelto {

/// Content that the game can play, or else the reason why there is none.
template <class Dto>
struct ContentResult {
    std::optional<Dto> content;
    std::string error;
    /// The questions that could not be played and are not in `content`, each with its place and why.
    std::vector<std::string> leftOut;
};

/// Reads content documents, wherever they come from, and refuses those that the game cannot play.
namespace ContentReader {

/// In UTF-16 units. The keyboard takes no more, so a longer answer is kept but cannot be typed.
inline constexpr std::size_t LongestAnswer = 60;
/// A label or a title that long fills the screen already; a longer one is cut, since it would only cost time and memory
/// to show.
inline constexpr std::size_t LongestText = 1000;
/// The letter slots spell the main answer on two lines split at its middle space. Past this many slots on a line
/// their letters grow too small to read on a phone.
inline constexpr std::size_t SlotsPerLine = 19;
/// In bytes. A question takes some 150, so the game content holds 100,000 of them and the daily content 25,000.
inline constexpr std::size_t MaxGameDataBytes = 16 << 20;
inline constexpr std::size_t MaxDailyDataBytes = 4 << 20;

[[nodiscard]] ContentResult<GameDataDto> ReadGameData(std::string_view json);
[[nodiscard]] ContentResult<DailyDataDto> ReadDailyData(std::string_view json);

/// Leaves out each question that cannot be played, and refuses content that cannot be played as a whole.
[[nodiscard]] ContentResult<GameDataDto> Accept(GameDataDto content);
[[nodiscard]] ContentResult<DailyDataDto> Accept(DailyDataDto content);

} // namespace ContentReader

} // namespace Zelto
