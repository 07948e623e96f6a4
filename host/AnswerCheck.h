#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

/// Decides whether a typed text names an answer, whatever its case, accents, spaces and punctuation, and despite slips.
class AnswerCheck {
public:
    /// A text that is closer to one of `knownAnswers` than to the expected one is another answer, and never a slip.
    explicit AnswerCheck(const std::vector<std::string>& knownAnswers);

    /// A longer answer and a higher precision forgive more; precision 0 forgives nothing.
    [[nodiscard]] bool Accepts(std::string_view typed, std::string_view expected, int precision) const;

private:
    std::set<std::u32string> known;
};

/// Every answer in the content documents of a pack.
[[nodiscard]] std::vector<std::string> ReadAnswers(const std::filesystem::path& pack);

} // namespace Host
