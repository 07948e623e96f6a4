#pragma once

#include "framework/ui/navigation/ScreenData.h"
#include "game/core/views/BaseScreen.h"

namespace Zelto {

/// Celebrates the end of a quiz. Going back leads home, since no question is left to return to.
class QuizCompletedScreen : public BaseScreen {
public:
    void GoBack() override { ShowScreen(homeScreenData); }

    Engine::Ref<Talvek::Navigation::ScreenData> homeScreenData;

private:
    void OnEnter() override;
};

} // namespace Zelto
