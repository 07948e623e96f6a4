/*
 * Works out which letters the player can choose from: the answer's own, plus extra ones drawn by
 * weight, all shuffled together. The number of extras follows from the game's config, and the
 * weights come from the remote config and are kept after their first use.
 */
#include "game/screens/answer/LetterPool.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "engine/base/Lifetime.h"
#include "framework/core/extensions/IEnumerableExtension.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "game/core/tuning/GameConfig.h"

namespace Zelto {
namespace {

std::int64_t SumOfWeights(const LetterWeight& table) {
    return std::transform_reduce(table.values.begin(), table.values.end(), std::int64_t{0}, std::plus(),
                                 [](const WeightedChar& row) { return std::int64_t{row.Weight}; });
}

// Takes off each weight in turn until nothing is left: with A at 4 and B at 2, a draw of 5 leaves
// 1 after A and -1 after B, so it gives B. `allLettersWeightSum` must be this table's sum, or the
// walk can run off its end.
char16_t GetRandomLetter(const LetterWeight& table, int allLettersWeightSum,
                         Talvek::Utilities::IRandomProvider& random) {
    std::int64_t left = random.GetRandomInt(0, allLettersWeightSum + 1);
    for (const auto [letter, weight] : table.values) {
        left -= weight;
        if (left <= 0) {
            return letter;
        }
    }
    Engine::Log::Warning("INCORRECT FUNCTION GetRandomLetter()");
    return table.values.at(0).Char;
}

std::optional<LetterWeight> kept;
// Clearing it makes the next Kept() fetch the weights again.
const Engine::Lifetime::Enrolment fresh([] { kept.reset(); });

} // namespace

LetterWeight LetterWeight::BuiltIn() {
    return {{{u'A', 4}, {u'B', 2}, {u'C', 2}, {u'D', 2}, {u'E', 5}, {u'F', 2}, {u'G', 2}, {u'H', 2}, {u'I', 4},
             {u'J', 1}, {u'K', 1}, {u'L', 3}, {u'M', 2}, {u'N', 3}, {u'O', 4}, {u'P', 3}, {u'Q', 1}, {u'R', 2},
             {u'S', 3}, {u'T', 2}, {u'U', 4}, {u'V', 2}, {u'W', 1}, {u'X', 1}, {u'Y', 1}, {u'Z', 1}}};
}

LetterWeight LetterWeight::Fetch() {
    const auto table = Talvek::RemoteConfig::RemoteConfigManager::Instance().GetValue("lettersWeight", BuiltIn());
    const std::int64_t sum = SumOfWeights(table);
    // The sum must leave room in an int for the + 1 in GetRandomLetter, hence `<`. An empty table
    // sums to 0 and is replaced too.
    return sum > 0 && sum < std::numeric_limits<int>::max() ? table : BuiltIn();
}

const LetterWeight& LetterWeight::Kept() {
    return kept ? *kept : kept.emplace(Fetch());
}

// At 30 percent, an answer of length 10 with one space has 9 letters and gets 3 extra, 12 in all;
// a minimum of 14 raises the extra to 5. The even rule comes last and only adds.
int LetterPool::CountExtraLetters(std::u16string_view answer, const GameConfig& config) {
    const auto letters = static_cast<int>(std::ssize(answer) - std::ranges::count(answer, u' '));
    auto extra = static_cast<int>(std::ceil(static_cast<float>(std::ssize(answer) * config.LetterPercentToAdd) / 100));
    if (letters + extra < config.MinLetterCount) {
        extra = config.MinLetterCount - letters;
    } else if (letters + extra > config.MaxLetterCount) {
        extra = std::max(0, config.MaxLetterCount - letters);
    }
    return config.HasToBeEven && (letters + extra) % 2 != 0 ? extra + 1 : extra;
}

std::u16string LetterPool::GetAllLetters(std::u16string_view answer, int extra, const LetterWeight& table, int seed) {
    const auto allLettersWeightSum = static_cast<int>(SumOfWeights(table));
    Talvek::Utilities::RandomProvider random(seed);
    std::u16string letters(answer);
    for (int drawn = 0; drawn < extra; ++drawn) {
        letters += GetRandomLetter(table, allLettersWeightSum, random);
    }
    // LetterBoard sets the spaces itself, so the pool must not offer any.
    std::erase(letters, u' ');
    Talvek::Utilities::Misc::ClassExtention::IEnumerableExtension::Shuffle(letters);
    return letters;
}

} // namespace Zelto
