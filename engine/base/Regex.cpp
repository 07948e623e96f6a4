/*
 * Runs regular expressions through ICU, converting UTF-8 to its UTF-16 strings and back. The
 * constructor compiles the pattern once and copies of a Regex share it. The state of a search
 * lives in a matcher that each call makes for itself.
 */
#include "engine/base/Regex.h"

#include <stdexcept>

#include <fmt/format.h>
#include <unicode/regex.h>

namespace Engine {
namespace {

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

} // namespace

struct Regex::Compiled {
    /// The matcher refers to `input`, which must outlive it.
    std::unique_ptr<icu::RegexMatcher> Matcher(const icu::UnicodeString& input, UErrorCode& status) const {
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
        if (matcher) {
            // Backtracking lives on the heap, where the default limit would turn a long match into a miss.
            matcher->setStackLimit(0, status);
        }
        return matcher;
    }

    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> parsed(icu::RegexPattern::compile(ToIcu(pattern), 0, status));
    if (U_FAILURE(status)) {
        throw std::invalid_argument(fmt::format("\"{}\" is no regular expression: {}", pattern, u_errorName(status)));
    }
    compiled = std::make_shared<Compiled>(std::move(parsed));
}

bool Regex::IsMatch(std::string_view text) const {
    UErrorCode status = U_ZERO_ERROR;
    // Needs a name: the matcher refers to it, and a temporary would be gone before the search.
    const icu::UnicodeString input = ToIcu(text);
    const auto matcher = compiled->Matcher(input, status);
    // A failure inside ICU also gives false; only Replace reports one by throwing.
    return matcher && matcher->find(status);
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = ToIcu(text);
    std::string replaced;
    if (const auto matcher = compiled->Matcher(input, status)) {
        // ICU reads $1 in the replacement as the first group: (\d+)px with $1pt turns "12px" into
        // "12pt".
        matcher->replaceAll(ToIcu(replacement), status).toUTF8String(replaced);
    }
    // Also covers a matcher that could not be made, as ICU then sets the status.
    if (U_FAILURE(status)) {
        throw std::runtime_error(fmt::format("A replacement failed: {}", u_errorName(status)));
    }
    return replaced;
}

} // namespace Engine
