#pragma once

#include <vector>

#include "game/core/questions/QuestionWithData.h"
#include "game/core/tuning/FreeHintConfig.h"
#include "game/core/tuning/Hint.h"

namespace Zelto {

class IUserQualifierManager;

struct FreeHints {
    Hint hint = Hint::OneLetter;
    int count = 0;
};

/// Says which hints a question gives away when the player arrives on it.
class FreeHintGiver {
public:
    FreeHintGiver(const IUserQualifierManager& userQualifierManager, const FreeHintConfig& freeHintConfig);

    /// Empty when there is none to give, as on a question where a letter is known already.
    [[nodiscard]] std::vector<FreeHints> HaveToGiveHint(const QuestionWithData& question) const;
    [[nodiscard]] int GetHintCount(const QuestionWithData& question) const;
    [[nodiscard]] bool IsUserBad() const;

private:
    const IUserQualifierManager& userQualifierManager;
    const FreeHintConfig& freeHintConfig;
};

} // namespace Zelto
