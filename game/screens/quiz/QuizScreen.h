#pragma once

#include "engine/ui/text/Label.h"
#include "framework/online/localization/LocalizeText.h"
#include "framework/ui/navigation/ScreenData.h"
#include "game/core/questions/Quiz.h"
#include "game/core/views/BaseScreen.h"

namespace Zelto {

class CircularLoadingBar;
class QuizContainer;

/// Shows one quiz: its name, how far the player is in it, and its questions.
class QuizScreen : public BaseScreen {
public:
    /// What this screen must be shown with.
    [[nodiscard]] static Talvek::Navigation::ScreenParameters ParametersFor(QuizPtr quiz);
    /// The quiz that the player last opened in the current world.
    [[nodiscard]] static int GetLastQuizIndexVisited();

    void DisplayHomeScreen();
    void GoBack() override { ShowScreen(homeScreenData); }

    Engine::Ref<Talvek::Navigation::ScreenData> homeScreenData;
    Engine::Ref<QuizContainer> quizContainer;
    /// Both are on one object: a classic quiz is named by the translation, the others by their title.
    Engine::Ref<Engine::Label> quizNameText;
    Engine::Ref<Talvek::Localization::LocalizeText> quizNameLocalizeText;
    Engine::Ref<Talvek::Localization::LocalizeText> progressionLocalizeText;
    Engine::Ref<CircularLoadingBar> circularLoadingBar;

private:
    void OnEnter() override;
    void ShowName(const Quiz& quiz);
    void ShowProgression(const QuizProgression& progression);
};

} // namespace Zelto
