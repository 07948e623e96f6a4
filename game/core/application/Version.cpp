/*
 * Parses dotted version numbers into lists of integers, which the type then compares part by part.
 */
#include "game/core/application/Version.h"

#include "engine/base/Text.h"

namespace Zelto {

std::optional<Version> Version::Parse(std::string_view text) {
    const auto pieces = Engine::Text::Split(text, '.');
    // "1.2.3" gives the parts 1, 2 and 3, whereas "1" and "1.2.3.4.5" give nullopt.
    if (pieces.size() < 2 || pieces.size() > 4) {
        return std::nullopt;
    }
    Version version;
    for (const std::string& piece : pieces) {
        const auto number = Engine::Text::ParseInt(piece);
        if (!number || *number < 0) {
            return std::nullopt;
        }
        version.parts.push_back(*number);
    }
    return version;
}

} // namespace Zelto
