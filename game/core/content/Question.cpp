/*
 * Turns a content question into the form used in play, normalising every answer so that spelling
 * and comparison work on the same text.
 */
#include "game/core/content/Question.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Text.h"
#include "game/core/content/ContentDtos.h"

namespace Zelto {

Question Question::FromQuestionDto(const QuestionDto& dto) {
    // Throws std::out_of_range when the question has no answers, so such questions have to be left
    // out beforehand. The readable main answer keeps its marks and case.
    Question question{.Id = dto.Id,
                      .Label = dto.Label,
                      .ImageName = dto.ImageFileName,
                      .ReadableMainAnswer = dto.Answers.at(0),
                      .Answers = {},
                      .Version = dto.Version};
    std::ranges::transform(dto.Answers, std::back_inserter(question.Answers), Normalize);
    return question;
}

std::string Question::Normalize(std::string_view answer) {
    return Engine::Text::ToUpper(Engine::Text::WithoutMarks(answer));
}

std::u16string Question::Letters() const {
    return Engine::Text::ToUtf16(Answers.at(0));
}

} // namespace Zelto
