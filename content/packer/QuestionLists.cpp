/*
 * Turns the text files of a pack folder into quizzes and questions, and stops at the first entry
 * that breaks a rule. One Reader takes the world files and then the daily file, line by line, and
 * remembers the ids it has met, so the same Reader has to serve the whole pack. A line is split at
 * "|", its fields are checked by the small Require functions, and its place is stored with the
 * result for later messages.
 */
#include "content/packer/QuestionLists.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "content/Files.h"
#include "engine/base/Text.h"

namespace Content {

namespace fs = std::filesystem;
namespace Text = Engine::Text;

namespace {

// The trailing space is part of the mark, so a line that starts with "quizzes" is not taken for a
// quiz line.
constexpr std::string_view QuizMark = "quiz ";
// As the game's content reader has them, in UTF-16 units.
constexpr std::size_t SlotsPerLine = 12;
constexpr std::size_t LongestAnswer = 60;
constexpr std::size_t LongestText = 1000;

std::vector<std::string> SplitTrimmed(std::string_view text, char separator) {
    std::vector<std::string> pieces = Text::Split(text, separator);
    for (std::string& piece : pieces) {
        piece = std::string(Text::Trim(piece));
    }
    return pieces;
}

// Refuses negative numbers too, so ids, stars and costs are zero or more.
int ReadNumber(std::string_view text) {
    const auto number = Text::ParseInt(text);
    if (!number || *number < 0) {
        throw Error(fmt::format("\"{}\" is not a whole number", text));
    }
    return *number;
}

/// Beside the letters and digits of A to Z and 0 to 9, once their accents are gone. The comma parts answers.
constexpr std::u32string_view OtherKeys = U" -/:;()&@+#.?!'\"%æøœßÆØŒ";

void RequireTypeable(const std::string& answer) {
    const auto hasKey = [](char32_t character) {
        // The range test has to come before the cast, which keeps the low byte alone: U+0141 would
        // become 0x41 and pass as "A".
        return (character < 0x80 && std::isalnum(static_cast<unsigned char>(character)) != 0) ||
               OtherKeys.find(character) != std::u32string_view::npos;
    };
    // Emptiness needs its own test, because all_of holds for an empty range. Marks are removed for
    // the test alone; the answer itself keeps its accents.
    if (answer.empty() || !std::ranges::all_of(Text::ToCodePoints(Text::WithoutMarks(answer)), hasKey)) {
        throw Error(fmt::format("the keyboard cannot type \"{}\"", answer));
    }
}

/// The row has two lines, and the game breaks it at the space nearest to the middle.
void RequireFitsAnswerRow(const std::string& answer) {
    if (!Text::FitsTwoLines(Text::ToUtf16(Text::WithoutMarks(answer)), SlotsPerLine)) {
        throw Error(fmt::format("\"{}\" does not fit two lines of {} letters", answer, SlotsPerLine));
    }
}

// Hands back the very reference it was given, so that a check can stand inside an initializer. The
// text must outlive the use of the result.
const std::string& RequireShort(const std::string& text, std::size_t longest, std::string_view what) {
    if (Text::Length(text) > longest) {
        throw Error(fmt::format("{} is longer than {} characters", what, longest));
    }
    return text;
}

void ApplyOption(Quiz& quiz, std::string_view option) {
    // For "stars 3" the space is at 5, so the argument is "3". Without a space, find gives npos,
    // and npos + 1 wraps to 0: the argument is then the whole option, which "bonus" and "premium"
    // ignore.
    const std::string_view argument = option.substr(option.find(' ') + 1);
    if (option == "bonus") {
        quiz.isBonus = true;
    } else if (option == "premium") {
        quiz.isPremium = true;
    } else if (option.starts_with("stars ")) {
        quiz.stars = ReadNumber(argument);
    } else if (option.starts_with("cost ")) {
        quiz.cost = ReadNumber(argument);
    } else {
        throw Error(fmt::format("a quiz has no option \"{}\"", option));
    }
}

/// Reads the lists of one pack, across which every id is unique.
class Reader {
public:
    std::vector<Quiz> ReadWorld(const fs::path& file) {
        std::vector<Quiz> quizzes = ReadQuizzes(file);
        // The game would show an empty world as a blank tab, and an empty quiz as a completed level with no page.
        if (quizzes.empty()) {
            throw Error(
                fmt::format("{}: the world has no quiz; remove the file to leave the world out", file.string()));
        }
        // This has to wait until the whole file is read, since a quiz gets its questions from the
        // lines below its own.
        for (const Quiz& quiz : quizzes) {
            if (quiz.questions.empty()) {
                throw Error(fmt::format("{}: quiz {} has no question", quiz.place, quiz.id));
            }
        }
        return quizzes;
    }

    std::vector<Question> ReadDaily(const fs::path& file) {
        std::vector<Question> questions;
        for (const Line& line : ReadLines(file)) {
            questions.push_back(At(line.place, [&] { return ReadQuestion(line); }));
        }
        return questions;
    }

private:
    using PlaceById = std::map<int, std::string>;

    std::vector<Quiz> ReadQuizzes(const fs::path& file) {
        std::vector<Quiz> quizzes;
        for (const Line& line : ReadLines(file)) {
            At(line.place, [&] {
                if (line.text.starts_with(QuizMark)) {
                    quizzes.push_back(ReadQuiz(line));
                } else if (quizzes.empty()) {
                    throw Error("a question needs a \"quiz\" line above it");
                } else {
                    // A question belongs to the nearest quiz line above it, so the order of lines
                    // in the file matters.
                    quizzes.back().questions.push_back(ReadQuestion(line));
                }
            });
        }
        return quizzes;
    }

    static int ClaimId(PlaceById& taken, std::string_view text, const Line& line) {
        // When the id is known, emplace leaves the old entry alone, so the message can name the
        // place that claimed it first.
        const auto [entry, isNew] = taken.emplace(ReadNumber(text), line.place);
        if (!isNew) {
            throw Error(fmt::format("id {} is taken by {}", entry->first, entry->second));
        }
        return entry->first;
    }

    Quiz ReadQuiz(const Line& line) {
        // "quiz 12 | Capitals | stars 3 | bonus" gives the fields "12", "Capitals", "stars 3" and
        // "bonus"; whatever follows the first two is an option.
        const auto fields = SplitTrimmed(line.text.substr(QuizMark.size()), '|');
        if (fields.size() < 2) {
            throw Error("expected \"quiz id | title\"");
        }
        Quiz quiz{.id = ClaimId(quizIds, fields[0], line),
                  .title = RequireShort(fields[1], LongestText, "the title"),
                  .place = line.place};
        std::for_each(fields.begin() + 2, fields.end(), [&](const std::string& option) { ApplyOption(quiz, option); });
        return quiz;
    }

    Question ReadQuestion(const Line& line) {
        const auto fields = SplitTrimmed(line.text, '|');
        // The count is exact, so neither a label nor an answer can contain a "|".
        if (fields.size() != 4) {
            throw Error("expected \"id | picture | label | answers\"");
        }
        const auto answers = SplitTrimmed(fields[3], ',');
        for (const std::string& answer : answers) {
            RequireTypeable(answer);
            RequireShort(answer, LongestAnswer, "an answer");
        }
        // The slots spell the main answer alone, so the other answers may be longer than two
        // lines, up to LongestAnswer.
        RequireFitsAnswerRow(answers.front());
        return {ClaimId(questionIds, fields[0], line), fields[1], RequireShort(fields[2], LongestText, "the label"),
                answers, line.place};
    }

    // Quizzes and questions are numbered apart: quiz 5 and question 5 can coexist, but two
    // questions with id 5 cannot, even in different worlds or in the daily list.
    PlaceById quizIds;
    PlaceById questionIds;
};

} // namespace

QuestionLists QuestionLists::Read(const fs::path& source) {
    Reader reader;
    QuestionLists lists;
    for (const fs::path& file : ListFolder(source / "worlds", ".txt")) {
        lists.worlds[file.stem()] = reader.ReadWorld(file);
    }
    // Indexing adds an empty "default" when no such file was read, and all_of holds for an empty
    // list, so a missing default.txt ends up here. A file that lacks questions has already failed
    // in ReadWorld.
    if (std::ranges::all_of(lists.worlds["default"], [](const Quiz& quiz) { return quiz.questions.empty(); })) {
        throw Error(fmt::format("{}: the main world needs a question", (source / "worlds/default.txt").string()));
    }
    if (fs::exists(source / "daily.txt")) {
        lists.daily = reader.ReadDaily(source / "daily.txt");
    }
    return lists;
}

} // namespace Content
