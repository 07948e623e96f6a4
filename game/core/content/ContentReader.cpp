#include "game/core/content/ContentReader.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/base/Json.h"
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
    if (!FitsSlots(question.Answers.front())) {
        return fmt::format("has a main answer that does not fit two lines of {} letters: \"{}\"", SlotsPerLine,
                           question.Answers.front());
    }
    return std::nullopt;
}

void Shorten(std::string& text) {
    if (Text::Length(text) > LongestText) {
        text = Text::Left(text, LongestText - 1) + "…";
    }
}

/// The ids of the questions kept so far, where ids must be unique; the daily content has none.
using ClaimedIds = std::set<int>*;

/// Leaves out the questions that cannot be played, naming each after `place`.
void LeaveOut(std::vector<QuestionDto>& questions, ClaimedIds claimed, std::string_view place,
              std::vector<std::string>& leftOut) {
    std::erase_if(questions, [&](const QuestionDto& question) {
        std::optional<std::string> fault = FindFault(question);
        // Completed questions are kept by id, so two questions of the worlds cannot share one.
        if (!fault && claimed && !claimed->insert(question.Id).second) {
            fault = "has an id that is taken";
        }
        if (fault) {
            leftOut.push_back(fmt::format("{}question {} {}", place, question.Id, *fault));
        }
        return fault.has_value();
    });
    for (QuestionDto& question : questions) {
        Shorten(question.Label);
    }
}

/// The id is part of the name of the folder that the world's progress is saved in, and of the lines that name the
/// files of a change while it is written.
bool CanNameFolder(std::string_view id) {
    // NUL among them.
    const auto isControl = [](char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == '\x7f'; };
    const std::u32string characters = Text::ToCodePoints(id);
    const auto isWideControl = [](char32_t character) { return character >= 0x80 && character <= 0x9f; };
    return !std::ranges::any_of(id, isControl) && id.find('/') == std::string_view::npos &&
           !std::ranges::any_of(characters, isWideControl);
}

/// Progress is kept by quiz id, so two quizzes of one record cannot share theirs.
std::optional<std::string> FindQuizFault(const WorldDto& world, std::set<int>& globalQuizIds) {
    std::set<int> ownQuizIds;
    for (const QuizDto& quiz : world.Quizzes) {
        if (!(quiz.IsSavedGlobally() ? globalQuizIds : ownQuizIds).insert(quiz.Id).second) {
            return fmt::format("quiz {}: its id is taken", quiz.Id);
        }
        // A quiz below cost 0 would be free, and a premium one given away.
        if (quiz.Cost < 0) {
            return fmt::format("quiz {}: its cost is below 0", quiz.Id);
        }
    }
    return std::nullopt;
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
        if (!CanNameFolder(worldId)) {
            return fmt::format("world \"{}\": its id cannot name a folder", worldId);
        }
        if (const auto fault = FindQuizFault(world, globalQuizIds)) {
            return fmt::format("world \"{}\", {}", worldId, *fault);
        }
    }
    return std::nullopt;
}

template <class Dto>
ContentResult<Dto> Refuse(std::string_view what, std::string_view reason) {
    return {.content = std::nullopt, .error = fmt::format("Invalid {}: {}", what, reason), .leftOut = {}};
}

template <class Dto>
ContentResult<Dto> Read(std::string_view json, std::string_view what, std::size_t maxBytes) {
    if (json.size() > maxBytes) {
        return Refuse<Dto>(
            what, fmt::format("it takes {} bytes, more than the {} MB that it may", json.size(), maxBytes >> 20));
    }
    try {
        return Accept(Engine::FromValue<Dto>(Engine::ParseOutsideJson(json)));
    } catch (const Engine::ValueError& error) {
        return Refuse<Dto>(what, error.what());
    }
}

} // namespace

ContentResult<GameDataDto> ReadGameData(std::string_view json) {
    return Read<GameDataDto>(json, "game content", MaxGameDataBytes);
}

ContentResult<DailyDataDto> ReadDailyData(std::string_view json) {
    return Read<DailyDataDto>(json, "daily content", MaxDailyDataBytes);
}

ContentResult<GameDataDto> Accept(GameDataDto content) {
    std::vector<std::string> leftOut;
    std::set<int> questionIds;
    // Of two questions that share an id, the one in the main world stays.
    std::vector<std::pair<const std::string, WorldDto>*> worlds;
    for (auto& entry : content.WorldById) {
        worlds.insert(entry.first == WorldIds::Default ? worlds.begin() : worlds.end(), &entry);
    }
    for (auto* const entry : worlds) {
        for (QuizDto& quiz : entry->second.Quizzes) {
            Shorten(quiz.Title);
            LeaveOut(quiz.Questions, &questionIds, fmt::format("world \"{}\", quiz {}: ", entry->first, quiz.Id),
                     leftOut);
        }
    }
    if (const auto fault = FindFault(content)) {
        return Refuse<GameDataDto>("game content", *fault);
    }
    return {.content = std::move(content), .error = {}, .leftOut = std::move(leftOut)};
}

ContentResult<DailyDataDto> Accept(DailyDataDto content) {
    // The day's question is picked by a remainder, which is negative for a negative offset.
    if (content.Offset < 0) {
        return Refuse<DailyDataDto>("daily content", "its offset is below 0");
    }
    std::vector<std::string> leftOut;
    // The daily questions are kept by id as well, but a rotation may come back to one: it shares its record.
    LeaveOut(content.Questions, nullptr, "", leftOut);
    return {.content = std::move(content), .error = {}, .leftOut = std::move(leftOut)};
}

} // namespace Zelto::ContentReader
