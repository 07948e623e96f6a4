#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "engine/base/Record.h"

namespace Zelto {

/// A player with up to `QuestionCount` completed questions struggles once they have taken `TakenHint` hints.
struct TakenHintAndQuestionCount {
    int TakenHint = 0;
    int QuestionCount = 0;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"TakenHint", &TakenHintAndQuestionCount::TakenHint},
                          Engine::Field{"QuestionCount", &TakenHintAndQuestionCount::QuestionCount}};
    }
};

/// The remote form of `UserQualifierConfig`.
struct UserQualifierConfigDto {
    std::vector<TakenHintAndQuestionCount> TakenHintCountToBeConsideredBadWithQuestionCountOrdered;

    static constexpr auto Fields() {
        return std::tuple{
            Engine::Field{"TakenHintCountToBeConsideredBadWithQuestionCountOrdered",
                          &UserQualifierConfigDto::TakenHintCountToBeConsideredBadWithQuestionCountOrdered}};
    }
};

/// How many hints mark a player as struggling, by how far they have come.
struct UserQualifierConfig {
    void OverrideWithDto(const UserQualifierConfigDto& dto);
    /// Nothing beyond the last entry.
    [[nodiscard]] std::optional<int> TryGetTakenHintToBeConsideredBad(int questionCount) const;

    std::vector<TakenHintAndQuestionCount> TakenHintCountToBeConsideredBadWithQuestionCountOrdered;
};

} // namespace Zelto
