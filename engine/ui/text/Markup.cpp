/*
 * Turns markup into spans by consuming the input from the front: the parser first tries to take a
 * tag, and failing that takes text up to the next `<`. Tags push and pop values on one stack per
 * kind, and a new span is stamped with the format that the tops of those stacks give at that
 * moment. A tag leaves the output when its handler returns true, so refusing a value is what makes
 * a malformed tag show. `Escape` relies on how the parser treats noparse, so the two must change
 * together.
 */
#include "engine/ui/text/Markup.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace Engine::Markup {
namespace {

constexpr std::string_view LiteralEnd = "</noparse>";
constexpr double MinPercent = 10;
constexpr double MaxPercent = 500;

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// `80%` gives 0.8, while `5%` is raised to 0.1 and `900%` lowered to 5. A missing percent sign,
// zero or a negative number gives nothing, and the tag then shows as text. The negated comparison
// also turns away a NaN.
std::optional<float> ParseScale(std::string_view value) {
    const auto percent = value.ends_with('%') ? Text::ParseDouble(value.substr(0, value.size() - 1)) : std::nullopt;
    if (!percent || !(*percent > 0)) {
        return std::nullopt;
    }
    return static_cast<float>(std::clamp(*percent, MinPercent, MaxPercent) / 100);
}

/// The values of the open tags of one kind. Kinds are independent, so tags may overlap.
template <class T>
class Nest {
public:
    bool Open(std::optional<T> value) {
        if (!value) {
            return false;
        }
        values.push_back(*std::move(value));
        return true;
    }

    /// Closing what is not open is harmless.
    bool Close() {
        if (!values.empty()) {
            values.pop_back();
        }
        return true;
    }

    [[nodiscard]] std::optional<T> Innermost() const {
        return values.empty() ? std::nullopt : std::optional<T>(values.back());
    }

private:
    std::vector<T> values;
};

class Parser {
public:
    explicit Parser(std::string_view markup) : rest(markup) {}

    std::vector<Span> Run() && {
        while (!rest.empty()) {
            if (!TakeTag()) {
                // The search starts at 1 because a `<` at the front has just failed as a tag: it
                // is taken as text, so the loop advances.
                TakeText(rest.find('<', 1));
            }
        }
        return std::move(spans);
    }

private:
    bool TakeTag() {
        const std::size_t end = rest.starts_with('<') ? rest.find_first_of("<>", 1) : std::string_view::npos;
        if (end == std::string_view::npos || rest[end] != '>') {
            return false;
        }
        const std::string_view tag = rest.substr(1, end - 1);
        const std::size_t equals = tag.find('=');
        const std::string name = Text::ToLower(tag.substr(0, equals));
        const bool literal = tag == "noparse";
        if (!literal &&
            !(equals == std::string_view::npos ? Apply(name) : Apply(name, Unquoted(tag.substr(equals + 1))))) {
            return false;
        }
        rest.remove_prefix(end + 1);
        if (literal) {
            // Without an end tag `find` gives npos, so the rest of the markup is literal and
            // nothing is left to remove.
            TakeText(rest.find(LiteralEnd));
            rest.remove_prefix(std::min(LiteralEnd.size(), rest.size()));
        }
        return true;
    }

    bool Apply(std::string_view name) {
        return (name == "b" && bold.Open(true)) || (name == "/b" && bold.Close()) ||
               (name == "u" && underline.Open(true)) || (name == "/u" && underline.Close()) ||
               (name == "/color" && color.Close()) || (name == "/size" && scale.Close()) ||
               (name == "/link" && link.Close());
    }

    bool Apply(std::string_view name, std::string_view value) {
        // An empty name is refused because an empty `sprite` is what marks a span as text.
        if (name == "sprite name" && !value.empty()) {
            spans.push_back({.format = Current(), .sprite = std::string(value)});
            return true;
        }
        return (name == "color" && color.Open(Color::Parse(value))) ||
               (name == "size" && scale.Open(ParseScale(value))) || (name == "link" && link.Open(std::string(value)));
    }

    void TakeText(std::size_t count) {
        const std::string_view text = rest.substr(0, count);
        rest.remove_prefix(text.size());
        // Text joins the last span while the format stays the same, so the pieces around an
        // escaped `<` become one span again. A sprite's span takes no text.
        if (Format format = Current(); spans.empty() || !spans.back().sprite.empty() || spans.back().format != format) {
            spans.push_back({.format = std::move(format)});
        }
        spans.back().text += Text::ToCodePoints(text);
    }

    // An inner value replaces the outer one rather than multiplying it: a size of 50% inside one
    // of 80% gives 0.5, not 0.4.
    [[nodiscard]] Format Current() const {
        return {.bold = bold.Innermost().has_value(),
                .underlined = underline.Innermost().has_value(),
                .scale = scale.Innermost().value_or(1),
                .color = color.Innermost(),
                .link = link.Innermost()};
    }

    std::string_view rest;
    std::vector<Span> spans;
    Nest<bool> bold;
    Nest<bool> underline;
    Nest<float> scale;
    Nest<Color> color;
    Nest<std::string> link;
};

} // namespace

std::vector<Span> Parse(std::string_view markup) {
    return Parser(markup).Run();
}

// Escaping `<` alone is enough, since the parser looks for a tag just where a `<` stands.
std::string Escape(std::string_view plain) {
    return Text::Replace(plain, "<", "<noparse><</noparse>");
}

} // namespace Engine::Markup
