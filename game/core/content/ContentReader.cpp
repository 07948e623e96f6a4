#include "game/core/content/ContentReader.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "game/core/content/Question.h"

namespace Zelto::ContentReader {
namespace {

namespace Text = Engine::Text;

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

bool HasAnswer(const QuestionDto& question) {
    if (question.Answers.empty()) {
        return false;
    }
    // Normalising is slow, and only an answer of nothing but marks and spaces can come out of it blank.
    const std::string& answer = question.Answers.front();
    const auto isPlainCharacter = [](char byte) { return byte > ' ' && byte <= '~'; };
    return std::ranges::any_of(answer, isPlainCharacter) || !Text::IsBlank(Question::Normalize(answer));
}

/// The slots spell the answer as it is compared, which has as many units as the answer without its marks.
bool FitsSlots(const std::string& answer) {
    return Text::FitsTwoLines(Text::ToUtf16(IsAscii(answer) ? answer : Text::WithoutMarks(answer)), SlotsPerLine);
}

std::optional<std::string> FindFault(const QuestionDto& question) {
    if (!HasAnswer(question)) {
        return "has no answer";
    }
    if (Text::Length(question.Label) > LongestText) {
        return fmt::format("has a label longer than {} characters", LongestText);
    }
    if (std::ranges::any_of(question.Answers,
                            [](const std::string& answer) { return Text::Length(answer) > LongestAnswer; })) {
        return fmt::format("has an answer longer than {} characters", LongestAnswer);
    }
    if (!FitsSlots(question.Answers.front())) {
        return fmt::format("has an answer that does not fit two lines of {} letters: \"{}\"", SlotsPerLine,
                           question.Answers.front());
    }
    return std::nullopt;
}

/// Completed questions are kept by id, so two questions cannot share one.
std::optional<std::string> FindFault(const std::vector<QuestionDto>& questions, std::set<int>& questionIds) {
    for (const QuestionDto& question : questions) {
        if (!questionIds.insert(question.Id).second) {
            return fmt::format("question {}: its id is taken", question.Id);
        }
        if (const auto fault = FindFault(question)) {
            return fmt::format("question {} {}", question.Id, *fault);
        }
    }
    return std::nullopt;
}

/// Progress is kept by quiz id, so two quizzes of one record cannot share theirs.
std::optional<std::string> FindFault(const WorldDto& world, std::set<int>& globalQuizIds, std::set<int>& questionIds) {
    std::set<int> ownQuizIds;
    for (const QuizDto& quiz : world.Quizzes) {
        if (!(quiz.IsSavedGlobally() ? globalQuizIds : ownQuizIds).insert(quiz.Id).second) {
            return fmt::format("quiz {}: its id is taken", quiz.Id);
        }
        // A quiz below cost 0 would be free, and a premium one given away.
        if (quiz.Cost < 0) {
            return fmt::format("quiz {}: its cost is below 0", quiz.Id);
        }
        if (Text::Length(quiz.Title) > LongestText) {
            return fmt::format("quiz {}: its title is longer than {} characters", quiz.Id, LongestText);
        }
        if (const auto fault = FindFault(quiz.Questions, questionIds)) {
            return fmt::format("quiz {}: {}", quiz.Id, *fault);
        }
    }
    return std::nullopt;
}

template <class Dto>
ContentResult<Dto> Read(std::string_view json, std::string_view what) {
    const auto refuse = [what](std::string_view reason) {
        return ContentResult<Dto>{std::nullopt, fmt::format("Invalid {}: {}", what, reason)};
    };
    try {
        auto content = Engine::FromJson<Dto>(json);
        const auto fault = ContentReader::FindFault(content);
        return fault ? refuse(*fault) : ContentResult<Dto>{std::move(content), {}};
    } catch (const Engine::ValueError& error) {
        return refuse(error.what());
    }
}

} // namespace

ContentResult<GameDataDto> ReadGameData(std::string_view json) {
    return Read<GameDataDto>(json, "game content");
}

ContentResult<DailyDataDto> ReadDailyData(std::string_view json) {
    return Read<DailyDataDto>(json, "daily content");
}

std::optional<std::string> FindFault(const GameDataDto& content) {
    const auto mainWorld = content.WorldById.find(WorldIds::Default);
    if (mainWorld == content.WorldById.end()) {
        return fmt::format("there is no world \"{}\"", WorldIds::Default);
    }
    if (std::ranges::all_of(mainWorld->second.Quizzes, [](const QuizDto& quiz) { return quiz.Questions.empty(); })) {
        return fmt::format("world \"{}\" has no question", WorldIds::Default);
    }
    std::set<int> globalQuizIds;
    std::set<int> questionIds;
    for (const auto& [worldId, world] : content.WorldById) {
        // The id is part of the name of the folder that the world's progress is saved in.
        if (std::ranges::any_of(worldId, [](char byte) { return byte == '/' || byte == '\0'; })) {
            return fmt::format("world \"{}\": its id cannot name a folder", worldId);
        }
        if (const auto fault = FindFault(world, globalQuizIds, questionIds)) {
            return fmt::format("world \"{}\", {}", worldId, *fault);
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindFault(const DailyDataDto& content) {
    // The day's question is picked by a remainder, which is negative for a negative offset.
    if (content.Offset < 0) {
        return "its offset is below 0";
    }
    std::set<int> questionIds;
    return FindFault(content.Questions, questionIds);
}

} // namespace Zelto::ContentReader
