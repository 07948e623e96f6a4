#pragma once

#include <string>

#include "framework/ui/tutorial/Tutorial.h"

namespace Talvek::Tutorial {

enum class TalvekTutoCondition {
    TutorialIsDone,
    TutorialIsNotDone,
    HasNeverCompletedQuestion,
    IsPremiumAvailable,
    IsCelebrityAvailable,
    /// Each "Ok" holds once that world's tutorial is done, or when the content has no such world.
    IsTutorialPremiumOk,
    IsTutorialCelebOk,
    IsGeniusAvailable,
    IsTutorialGeniusOk,
    GeniusTutorialDelay,
    CanDisplayLevel2,
    NoPopupDisplayed,
};

/// Something about the player's progress, the content or the screen that must hold for a tutorial to show.
struct TalvekTutorialCondition : ITutorialCondition {
    TalvekTutorialCondition(TalvekTutoCondition condition, std::string value = {})
        : condition(condition), value(std::move(value)) {}

    [[nodiscard]] bool CheckCondition() const override;

    TalvekTutoCondition condition;
    /// The key of the tutorial that the first two kinds ask about.
    std::string value;
};

} // namespace Talvek::Tutorial
