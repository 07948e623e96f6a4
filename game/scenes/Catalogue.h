/*
 * Hands out shared navigation data through functions instead of global objects, so that an entry
 * exists whenever it is asked for. The references stay valid until statics are destroyed at
 * program exit, and callers do not own what they refer to.
 */
#pragma once

#include <vector>

#include "framework/ui/navigation/PopupData.h"
#include "framework/ui/navigation/ScreenData.h"

/// Every screen of the game.
namespace Zelto::Screens {

// The reference is mutable, so a change made through it is seen by every other user of the entry.
Talvek::Navigation::ScreenData& Loading();
Talvek::Navigation::ScreenData& Home();
Talvek::Navigation::ScreenData& Quiz();
Talvek::Navigation::ScreenData& Game();
Talvek::Navigation::ScreenData& DailyGame();
Talvek::Navigation::ScreenData& QuizCompleted();

[[nodiscard]] std::vector<Engine::Ref<Talvek::Navigation::ScreenData>> All();

} // namespace Zelto::Screens

/// Every popup of the game.
namespace Zelto::Popups {

Talvek::Navigation::PopupData& Confirm();
Talvek::Navigation::PopupData& Error();
Talvek::Navigation::PopupData& Cgu();
Talvek::Navigation::PopupData& AppRate();
Talvek::Navigation::PopupData& Settings();
Talvek::Navigation::PopupData& Shop();
Talvek::Navigation::PopupData& GetHint();
Talvek::Navigation::PopupData& NoLife();
Talvek::Navigation::PopupData& BuyQuiz();
Talvek::Navigation::PopupData& QuizUnlocked();
Talvek::Navigation::PopupData& QuizStepReward();
Talvek::Navigation::PopupData& QuizCompleted();
Talvek::Navigation::PopupData& GeniusCongrats();
Talvek::Navigation::PopupData& QuestionRating();

// Changing the returned vector leaves the catalogue as it is.
[[nodiscard]] std::vector<Engine::Ref<Talvek::Navigation::PopupData>> All();

} // namespace Zelto::Popups
