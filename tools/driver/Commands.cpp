/*
 * Turns a script into calls on the driver, one line at a time. `RunScript` trims and counts the
 * lines, `RunLine` splits each into a name and its text, and the `Commands` table picks the row to
 * run by the shape of that text. The same table feeds `CommandList` and the usage errors, so a new
 * row shows up in both by itself. A failure travels as an exception up to `RunScript`, which puts
 * the line's number and words in front of it.
 */
#include "tools/driver/Commands.h"

#include <istream>
#include <ostream>
#include <ranges>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "tools/driver/Answers.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Monkey.h"
#include "tools/driver/Player.h"

namespace Tools {
namespace {

using namespace Engine;

/// One line of a script, after its command's name.
struct Call {
    [[nodiscard]] Vec2 Point(std::size_t first) const {
        return {static_cast<float>(numbers.at(first)), static_cast<float>(numbers.at(first + 1))};
    }

    // Keeps the cast from dropping a fraction or leaving the range of `int`: 3 passes, while 2.5,
    // -1 and 3000000000 throw.
    [[nodiscard]] int Whole(std::size_t index) const {
        const double number = numbers.at(index);
        if (number < 0 || number > std::numeric_limits<int>::max() || number != std::trunc(number)) {
            throw DriverError(fmt::format("{} is not a whole number from 0 up", number));
        }
        return static_cast<int>(number);
    }

    Driver& driver;
    std::ostream& answers;
    std::string text;
    /// Empty unless the text is nothing but numbers.
    std::vector<double> numbers;
};

enum class Takes { Numbers, Text };

struct Command {
    // A command without parameters fits only an empty text, so `state now` is refused, and a text
    // command with parameters fits any text but an empty one.
    [[nodiscard]] bool Fits(const Call& call) const {
        if (parameters.empty() || takes == Takes::Text) {
            return parameters.empty() == call.text.empty();
        }
        // The words in `parameters` set the count, so "X Y FACTOR" wants three numbers. Handlers
        // index `numbers` unchecked on the strength of this, so a change to `parameters` has to go
        // with one to its handler.
        return call.numbers.size() == Text::Split(parameters, ' ').size();
    }

    std::string_view name;
    std::string_view parameters;
    Takes takes;
    void (*run)(const Call&);
    std::string_view does;
};

// Ignores case, and throws an error that lists the choices when the word is none of them. Several
// words may share a value, as Escape and Back do.
template <class T>
T Choose(std::string_view word, const std::vector<std::pair<std::string_view, T>>& choices) {
    const auto found =
        std::ranges::find_if(choices, [&](const auto& choice) { return Text::EqualsIgnoreCase(choice.first, word); });
    if (found == choices.end()) {
        throw DriverError(fmt::format("\"{}\" is none of {}", word, fmt::join(std::views::keys(choices), ", ")));
    }
    return found->second;
}

void PressKey(const Call& call) {
    using enum Key;
    call.driver.Press(Choose<Key>(call.text, {{"Escape", Escape},
                                              {"Back", Escape},
                                              {"Return", Return},
                                              {"Enter", Return},
                                              {"Backspace", Backspace},
                                              {"Space", Space},
                                              {"Tab", Tab},
                                              {"Left", Left},
                                              {"Right", Right},
                                              {"Up", Up},
                                              {"Down", Down},
                                              {"F1", F1},
                                              {"V", V}}));
}

void SetFocus(const Call& call) {
    call.driver.SetFocus(Choose<bool>(call.text, {{"on", true}, {"off", false}}));
}

void Pinch(const Call& call) {
    call.driver.Pinch(call.Point(0), static_cast<float>(call.numbers[2]));
}

/// The first row that fits a line runs it.
const std::vector<Command> Commands{
    {"wait", "S", Takes::Numbers, [](const Call& call) { call.driver.Wait(call.numbers[0]); },
     "runs S seconds of game time"},
    {"clock", "S", Takes::Numbers, [](const Call& call) { call.driver.Clock(call.numbers[0]); },
     "moves the wall clock alone by S seconds, as a sleep of the machine does"},
    {"until", "NAME", Takes::Text, [](const Call& call) { call.driver.Until(call.text); },
     "runs until NAME shows, for up to a minute"},
    {"tap", "X Y", Takes::Numbers, [](const Call& call) { call.driver.Tap(call.Point(0)); },
     "taps that point of the window, in pixels from its top left corner, at once"},
    {"tap", "NAME", Takes::Text, [](const Call& call) { call.driver.Tap(call.text); },
     "scrolls to NAME and taps it once it is at rest and within reach"},
    {"drag", "X Y X Y", Takes::Numbers, [](const Call& call) { call.driver.Drag(call.Point(0), call.Point(2)); },
     "drags one finger from the first point to the second"},
    {"pinch", "X Y FACTOR", Takes::Numbers, Pinch,
     "moves two fingers about the point until they are FACTOR times as far apart"},
    {"size", "W H", Takes::Numbers, [](const Call& call) { call.driver.Resize(call.Point(0)); },
     "gives the window that size in pixels"},
    {"key", "NAME", Takes::Text, PressKey, "presses a key by its name, such as Escape (or Back), Return or Space"},
    {"type", "TEXT", Takes::Text, [](const Call& call) { call.driver.Type(call.text); }, "types the text"},
    {"focus", "on|off", Takes::Text, SetFocus, "gives the window the focus or takes it away"},
    {"solve", "", Takes::Text, [](const Call& call) { Solve(call.driver); }, "answers the open question rightly"},
    {"miss", "", Takes::Text, [](const Call& call) { Miss(call.driver); }, "answers the open question wrongly"},
    {"play", "N", Takes::Numbers, [](const Call& call) { Play(call.driver, call.Whole(0)); },
     "plays on until N more questions are answered rightly"},
    {"reach", "", Takes::Text, [](const Call& call) { Reach(call.driver); },
     "plays on until a question is open, and answers nothing"},
    {"monkey", "SEED N", Takes::Numbers, [](const Call& call) { Monkey(call.driver, call.Whole(0), call.Whole(1)); },
     "does N random things that a player could, drawn from SEED"},
    {"state", "", Takes::Text, [](const Call& call) { call.answers << GameState::Read().ToJson() << '\n'; },
     "writes the game's state as one line of JSON"},
    {"shot", "FILE", Takes::Text, [](const Call& call) { call.driver.Shot(call.text); },
     "writes a PNG picture of the screen"},
    {"tree", "", Takes::Text, [](const Call& call) { call.answers << call.driver.Tree(); },
     "writes what shows, one object a line, with its place and its text"},
};

// Gives all the numbers or none: `10 20` yields two, but one word that is no number empties the
// list, and the text then counts as text alone.
std::vector<double> ReadNumbers(const std::string& text) {
    constexpr double Largest = 1e12;
    std::vector<double> numbers;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const auto number = Text::ParseDouble(word);
        // The negated `<=` also turns away NaN, for which every such comparison is false.
        if (!number || !(std::abs(*number) <= Largest)) {
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// Expects a trimmed line that is not empty, so that the name starts at its first character. `tap
// 10 20` runs the first `tap` row, while `tap 10` has a number too few for it and falls to the
// NAME row, which looks for an object called 10.
void RunLine(Driver& driver, std::string_view line, std::ostream& answers) {
    // Without a blank, `find_first_of` gives `npos`, so the name is the whole line and the text is
    // empty.
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const std::string text(Text::Trim(line.substr(name.size())));
    const Call call{driver, answers, text, ReadNumbers(text)};

    std::vector<std::string> usages;
    for (const Command& command : Commands) {
        // Command names have to match in case, unlike the words that go through `Choose`.
        if (command.name == name) {
            if (command.Fits(call)) {
                return command.run(call);
            }
            // Rows with the right name but the wrong shape are kept for the error: a bare `tap`
            // reports "Usage: tap X Y, or tap NAME".
            usages.emplace_back(Text::Trim(fmt::format("{} {}", name, command.parameters)));
        }
    }
    throw DriverError(usages.empty() ? "There is no such command"
                                     : fmt::format("Usage: {}", fmt::join(usages, ", or ")));
}

} // namespace

std::string CommandList() {
    std::string list = "Commands, one a line; blank lines and those that start with # are skipped:\n";
    for (const Command& command : Commands) {
        // The column of 20 has to stay wider than the longest usage, now `pinch X Y FACTOR` with
        // 16 characters, or the description would run into it.
        list += fmt::format("  {:<20}{}\n", Text::Trim(fmt::format("{} {}", command.name, command.parameters)),
                            command.does);
    }
    return list;
}

void RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
    int number = 0;
    for (std::string written; std::getline(script, written);) {
        // Counts before the skip, so the number in an error agrees with the script, blank lines
        // and remarks included.
        ++number;
        const std::string_view line = Text::Trim(written);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            RunLine(driver, line, answers);
        } catch (const std::exception& error) {
            // Any standard exception ends up here, so even an `out_of_range` from `numbers.at`
            // leaves as a `DriverError` with its line.
            throw DriverError(fmt::format("line {}, {}: {}", number, line, error.what()));
        }
        // Lets a program at the other end of a pipe read this answer before it sends its next
        // line.
        answers.flush();
    }
}

} // namespace Tools
