#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace Engine {

/// How a language and region write numbers, named like "fr-FR". The default one is the invariant culture.
class Culture {
public:
    Culture() = default;
    explicit Culture(std::string name);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::string& DecimalSeparator() const { return decimalSeparator; }
    [[nodiscard]] const std::string& GroupSeparator() const { return groupSeparator; }

private:
    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

/// A pattern that is malformed or asks for an argument that is not there.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Fills a pattern that arrives as data, such as "{0} of {1:N0}"; "{{" and "}}" are literal braces.
/// Patterns that are written in the code use `fmt::format` instead.
[[nodiscard]] std::string Format(std::string_view pattern, const ValueList& arguments, const Culture& culture = {});

/// Takes a standard pattern (C, D, F, G, N, P or X with an optional precision) or one made of "0#,.%" and literals.
[[nodiscard]] std::string FormatNumber(const Value& number, std::string_view pattern, const Culture& culture = {});

/// Takes runs of d, h, m, s and f, with "\" before each literal. The empty pattern gives [-][d.]hh:mm:ss[.fffffff].
[[nodiscard]] std::string FormatDuration(TimeSpan span, std::string_view pattern = {});
/// Reads what `FormatDuration` writes for the empty pattern.
[[nodiscard]] std::optional<TimeSpan> ParseDuration(std::string_view text);

/// Takes runs of y, M, d, H, m, s and f; anything else, or whatever follows "\", is a literal.
[[nodiscard]] std::string FormatDate(DateTime moment, std::string_view pattern);

} // namespace Engine
