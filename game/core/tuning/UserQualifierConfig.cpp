/*
 * Looks up how many taken hints mark a player as struggling, in a list that a remote record can
 * replace.
 */
#include "game/core/tuning/UserQualifierConfig.h"

namespace Zelto {

void UserQualifierConfig::OverrideWithDto(const UserQualifierConfigDto& dto) {
    // An empty remote list is taken too; every lookup then returns nothing.
    TakenHintCountToBeConsideredBadWithQuestionCountOrdered =
        dto.TakenHintCountToBeConsideredBadWithQuestionCountOrdered;
}

std::optional<int> UserQualifierConfig::TryGetTakenHintToBeConsideredBad(int questionCount) const {
    // Relies on ascending QuestionCount. With {4, 10} and {10, 30}, 12 questions give 10 and 31
    // give nothing.
    for (const TakenHintAndQuestionCount& entry : TakenHintCountToBeConsideredBadWithQuestionCountOrdered) {
        if (entry.QuestionCount >= questionCount) {
            return entry.TakenHint;
        }
    }
    return std::nullopt;
}

} // namespace Zelto
