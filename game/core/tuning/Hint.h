/*
 * Lists the kinds of hint and turns one into readable text.
 */
#pragma once

#include <string_view>

namespace Zelto {

enum class Hint { OneLetter };

[[nodiscard]] constexpr std::string_view ToString(Hint hint) {
    return hint == Hint::OneLetter ? "OneLetter" : "Unknown";
}

} // namespace Zelto
