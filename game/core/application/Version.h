#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace Zelto {

/// A dotted version number of two to four parts. A missing part is lower than any present one, so 1.2 < 1.2.0.
class Version {
public:
    [[nodiscard]] static std::optional<Version> Parse(std::string_view text);

    auto operator<=>(const Version&) const = default;

private:
    std::vector<int> parts;
};

} // namespace Zelto
