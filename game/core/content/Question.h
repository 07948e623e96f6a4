#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zelto {

struct QuestionDto;

/// A question ready to be played.
struct Question {
    [[nodiscard]] static Question FromQuestionDto(const QuestionDto& dto);
    /// The form in which answers are spelled and compared: upper case, without diacritics.
    [[nodiscard]] static std::string Normalize(std::string_view answer);

    /// The first of `Answers`, one unit for each letter slot.
    [[nodiscard]] std::u16string Letters() const;

    int Id = 0;
    std::string Label;
    std::string ImageName;
    std::string ReadableMainAnswer;
    std::vector<std::string> Answers;
    int Version = 0;
};

} // namespace Zelto
