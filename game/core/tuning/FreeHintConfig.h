#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/Record.h"

namespace Zelto {

/// The free letters of one quiz.
struct FreeHintQuizConfig {
    std::map<int, int> HintCounByQuestionIndex;
    bool HasUserToBeBad = false;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"HintCounByQuestionIndex", &FreeHintQuizConfig::HintCounByQuestionIndex},
                          Engine::Field{"HasUserToBeBad", &FreeHintQuizConfig::HasUserToBeBad}};
    }
};

/// By world id, then by quiz index.
using FreeHintTable = std::map<std::string, std::map<int, FreeHintQuizConfig>>;

/// The remote form of `FreeHintConfig`.
struct FreeHintConfigDto {
    bool IsEnabled = true;
    FreeHintTable FreeHintQuizConfigByQuizIndexByWorldId;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"IsEnabled", &FreeHintConfigDto::IsEnabled},
                          Engine::Field{"FreeHintQuizConfigByQuizIndexByWorldId",
                                        &FreeHintConfigDto::FreeHintQuizConfigByQuizIndexByWorldId}};
    }
};

struct QuizIndexWithFreeHintQuizConfig {
    int QuizIndex = 0;
    bool HasUserToBeBad = false;
    std::vector<std::pair<int, int>> QuestionIndexesWithHintCount;
};

struct WorldIdWithFreeHintConfigByQuizIndex {
    std::string WorldId;
    std::vector<QuizIndexWithFreeHintQuizConfig> QuizIndexWithFreeHintQuizConfigs;
};

/// Which questions reveal some of their letters for nothing.
class FreeHintConfig {
public:
    /// Built from `worldIdsWithFreeHintConfigByQuizIndex` on first use, unless a remote record has replaced it.
    [[nodiscard]] const FreeHintTable& FreeHintQuizConfigByQuizIndexByWorldId() const;
    void OverrideWithDto(const FreeHintConfigDto& dto);

    bool IsEnabled = true;
    std::vector<WorldIdWithFreeHintConfigByQuizIndex> worldIdsWithFreeHintConfigByQuizIndex;

private:
    mutable std::optional<FreeHintTable> freeHintQuizConfigByQuizIndexByWorldId;
};

} // namespace Zelto
