/*
 * Compares typed answers with expected ones by counting slips between their bare letters and
 * digits. Accepts reduces both texts, works out how many slips the expected length and precision
 * forgive, and then makes sure that no known answer is closer to what was typed. ReadAnswers
 * gathers those known answers from a pack's JSON documents.
 */
#include "host/AnswerCheck.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <sstream>

#include "engine/base/Json.h"
#include "engine/base/Text.h"

namespace Host {

namespace {

using Engine::Value;

// At the usual precision of 3, that is one slip from five letters on and two from nine.
constexpr std::size_t LettersPerSlip = 12;
constexpr int HighestPrecision = 5;

// "St. John's" becomes "STJOHNS". A text of nothing but spaces and punctuation becomes empty,
// which Accepts has to handle.
std::u32string Essentials(std::string_view text) {
    using namespace Engine::Text;
    std::u32string letters = ToCodePoints(ToUpper(WithoutMarks(text)));
    std::erase_if(letters, [](char32_t character) { return !IsLetterOrDigit(character); });
    return letters;
}

// The length must be at least 1, or the unsigned subtraction wraps; Accepts refuses an empty
// expected answer first. At precision 3, 4 letters give 9 / 12 = 0 slips, and 30 give 87 / 12 = 7,
// cut to 3.
std::size_t ForgivenSlips(std::size_t length, int precision) {
    const auto tolerance = static_cast<std::size_t>(std::clamp(precision, 0, HighestPrecision));
    return std::min(tolerance, (length - 1) * tolerance / LettersPerSlip);
}

/// The fewest letters to add, drop, replace or swap with a neighbour; anything above `limit` just means "more".
std::size_t Slips(std::u32string_view from, std::u32string_view to, std::size_t limit) {
    // Each surplus letter costs at least one slip, so too great a difference in length settles the
    // matter without the table.
    if (std::max(from.size(), to.size()) - std::min(from.size(), to.size()) > limit) {
        return limit + 1;
    }
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    auto above = row;
    auto twoAbove = row;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        // The two swaps rotate the buffers: the last row becomes `above`, the one before it
        // `twoAbove`, and the oldest is overwritten.
        twoAbove.swap(above);
        above.swap(row);
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            row[j] = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + (from[i - 1] == to[j - 1] ? 0 : 1)});
            // Two neighbours in reverse order cost one slip instead of two: "AB" to "BA" takes
            // twoAbove[0] + 1 = 1.
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1]) {
                row[j] = std::min(row[j], twoAbove[j - 2] + 1);
            }
        }
    }
    return row.back();
}

void CollectAnswers(const Value& node, std::vector<std::string>& answers) {
    // A node with such a list is not searched further; other lists and maps are walked to the
    // bottom.
    if (const auto* own = node["Answers"].If<Engine::ValueList>()) {
        std::ranges::transform(*own, std::back_inserter(answers), &Value::ToString);
    } else if (const auto* list = node.If<Engine::ValueList>()) {
        for (const Value& element : *list) {
            CollectAnswers(element, answers);
        }
    } else if (const auto* map = node.If<Engine::ValueMap>()) {
        for (const auto& [name, member] : *map) {
            CollectAnswers(member, answers);
        }
    }
}

} // namespace

AnswerCheck::AnswerCheck(const std::vector<std::string>& knownAnswers) {
    std::ranges::transform(knownAnswers, std::inserter(known, known.end()), Essentials);
}

bool AnswerCheck::Accepts(std::string_view typed, std::string_view expected, int precision) const {
    const std::u32string given = Essentials(typed);
    const std::u32string wanted = Essentials(expected);
    if (wanted.empty()) {
        return false;
    }
    const std::size_t forgiven = ForgivenSlips(wanted.size(), precision);
    const std::size_t slips = Slips(given, wanted, forgiven);
    // The limit of slips - 1 is enough, as only a smaller count matters. With no slips it would
    // wrap, but the test for zero below comes first and this is not called.
    const auto isCloser = [&](const std::u32string& other) { return Slips(given, other, slips - 1) < slips; };
    // For "Australia" at precision 3 two slips are forgiven, and "Austria" is exactly two away; it
    // is still refused if "Austria" is a known answer, at distance 0. An equally close answer does
    // not refuse it.
    return slips == 0 || (slips <= forgiven && std::ranges::none_of(known, isCloser));
}

std::vector<std::string> ReadAnswers(const std::filesystem::path& pack) {
    std::vector<std::string> answers;
    std::error_code noDocuments;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and so no known answers.
    for (const auto& document : std::filesystem::directory_iterator(pack / "ZNQ/data", noDocuments)) {
        std::ostringstream json;
        json << std::ifstream(document.path()).rdbuf();
        try {
            CollectAnswers(Engine::ParseJson(json.view()), answers);
        } catch (const Engine::ValueError&) {
            // A broken document is served all the same, and the game tells the player what is wrong with it.
            continue;
        }
    }
    return answers;
}

} // namespace Host
