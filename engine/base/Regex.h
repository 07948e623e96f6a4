#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A Unicode regular expression that is safe on input of any length.
class Regex {
public:
    /// Throws `std::invalid_argument` for a malformed pattern.
    explicit Regex(std::string_view pattern);

    /// Whether the pattern occurs anywhere in the text.
    [[nodiscard]] bool IsMatch(std::string_view text) const;
    [[nodiscard]] std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};

} // namespace Engine
