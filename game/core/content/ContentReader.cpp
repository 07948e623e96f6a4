#include "game/core/content/ContentReader.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "game/core/content/Question.h"

namespace Zelto::ContentReader {
namespace {

bool HasAnswer(const QuestionDto& question) {
    if (question.Answers.empty()) {
        return false;
    }
    // Normalising is slow, and only an answer of nothing but marks and spaces can come out of it blank.
    const std::string& answer = question.Answers.front();
    const auto isPlainCharacter = [](char byte) { return byte > ' ' && byte <= '~'; };
    return std::ranges::any_of(answer, isPlainCharacter) || !Engine::Text::IsBlank(Question::Normalize(answer));
}

std::optional<std::string> FindFault(const std::vector<QuestionDto>& questions) {
    const auto faulty = std::ranges::find_if_not(questions, HasAnswer);
    if (faulty == questions.end()) {
        return std::nullopt;
    }
    return fmt::format("question {} has no answer", faulty->Id);
}

/// Progress is kept by quiz id, so two quizzes of one record cannot share theirs.
std::optional<std::string> FindFault(const WorldDto& world, std::set<int>& globalQuizIds) {
    std::set<int> ownQuizIds;
    for (const QuizDto& quiz : world.Quizzes) {
        if (!(quiz.IsSavedGlobally() ? globalQuizIds : ownQuizIds).insert(quiz.Id).second) {
            return fmt::format("quiz {}: its id is taken", quiz.Id);
        }
        if (const auto fault = FindFault(quiz.Questions)) {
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
    for (const auto& [worldId, world] : content.WorldById) {
        // The id is part of the name of the folder that the world's progress is saved in.
        if (std::ranges::any_of(worldId, [](char byte) { return byte == '/' || byte == '\0'; })) {
            return fmt::format("world \"{}\": its id cannot name a folder", worldId);
        }
        if (const auto fault = FindFault(world, globalQuizIds)) {
            return fmt::format("world \"{}\", {}", worldId, *fault);
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindFault(const DailyDataDto& content) {
    return FindFault(content.Questions);
}

} // namespace Zelto::ContentReader
