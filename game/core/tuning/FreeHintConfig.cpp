/*
 * Serves the free letters from a table that is built on first use or taken over from a remote
 * record.
 */
#include "game/core/tuning/FreeHintConfig.h"

namespace Zelto {

const FreeHintTable& FreeHintConfig::FreeHintQuizConfigByQuizIndexByWorldId() const {
    if (!freeHintQuizConfigByQuizIndexByWorldId) {
        FreeHintTable& table = freeHintQuizConfigByQuizIndexByWorldId.emplace();
        for (const auto& [worldId, quizzes] : worldIdsWithFreeHintConfigByQuizIndex) {
            for (const auto& [quizIndex, hasUserToBeBad, counts] : quizzes) {
                // A quiz listed twice keeps its last entry; a question listed twice within one
                // entry keeps its first count.
                table[worldId][quizIndex] = {{counts.begin(), counts.end()}, hasUserToBeBad};
            }
        }
    }
    return *freeHintQuizConfigByQuizIndexByWorldId;
}

void FreeHintConfig::OverrideWithDto(const FreeHintConfigDto& dto) {
    IsEnabled = dto.IsEnabled;
    freeHintQuizConfigByQuizIndexByWorldId = dto.FreeHintQuizConfigByQuizIndexByWorldId;
}

} // namespace Zelto
