#pragma once

#include "framework/ui/navigation/ScreenData.h"
#include "game/core/views/BaseScreen.h"

namespace Zelto {

/// The screen of a quiz's question. Going back leads to that quiz, however the player came here.
class GameScreen : public BaseScreen {
public:
    void GoBack() override;

    Engine::Ref<Talvek::Navigation::ScreenData> quizScreenData;
};

/// The screen of the daily question.
class DailyGameScreen : public BaseScreen {};

} // namespace Zelto
