#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/Record.h"

namespace Zelto {

class GameConfig;

struct WeightedChar {
    char16_t Char = 0;
    int Weight = 0;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"Char", &WeightedChar::Char}, Engine::Field{"Weight", &WeightedChar::Weight}};
    }
};

/// How often each letter is drawn as a decoy.
struct LetterWeight {
    [[nodiscard]] static LetterWeight BuiltIn();
    /// The remotely served table, or the built-in one where nothing could be drawn from that.
    [[nodiscard]] static LetterWeight Fetch();
    /// What `Fetch` gave on first use in this run of the program.
    [[nodiscard]] static const LetterWeight& Kept();

    std::vector<WeightedChar> values;

    static constexpr auto Fields() { return std::tuple{Engine::Field{"values", &LetterWeight::values}}; }
};

/// Chooses the letters that an answer is spelled from.
namespace LetterPool {

[[nodiscard]] int CountExtraLetters(std::u16string_view answer, const GameConfig& config);

/// The answer's letters and `extra` decoys, without spaces. The seed fixes which letters, but not their order.
[[nodiscard]] std::u16string GetAllLetters(std::u16string_view answer, int extra, const LetterWeight& table, int seed);

} // namespace LetterPool

} // namespace Zelto
