/*
 * Shows the quiz that arrives as a screen parameter: its name, its progress and its grid of
 * questions. `ParametersFor` and `OnEnter` share the parameter's key, so callers needn't know it.
 * Entering also stores the quiz's index under a key for the current world, which
 * `GetLastQuizIndexVisited` reads back.
 */
#include "game/screens/quiz/QuizScreen.h"

#include <cmath>

#include "engine/system/media/Audio.h"
#include "engine/system/storage/Preferences.h"
#include "game/core/GameManager.h"
#include "game/screens/quiz/QuizContainer.h"
#include "game/screens/widgets/bars/CircularLoadingBar.h"

namespace Zelto {
namespace {

constexpr const char* QuizParameter = "quiz";
constexpr const char* lastQuizIndexVisitedKeyFormat = "__world_{0}_lastQuizIndexVisitedKey__";

std::string LastVisitedKey() {
    // One key per world: id 2 gives "__world_2_lastQuizIndexVisitedKey__", so the worlds don't
    // overwrite each other's index.
    return fmt::format(lastQuizIndexVisitedKeyFormat, GameManager::QuestionManager().CurrentWorldId());
}

} // namespace

Talvek::Navigation::ScreenParameters QuizScreen::ParametersFor(QuizPtr quiz) {
    return {{QuizParameter, std::move(quiz)}};
}

int QuizScreen::GetLastQuizIndexVisited() {
    return Engine::Preferences::GetInt(LastVisitedKey());
}

void QuizScreen::DisplayHomeScreen() {
    Engine::Audio::Play("click");
    ShowScreen(homeScreenData);
}

void QuizScreen::OnEnter() {
    BaseScreen::OnEnter();
    const auto quiz = GetScreenParameter<QuizPtr>(QuizParameter);
    if (!quiz) {
        // Going back through the history brings no parameters.
        Invoke(0, &QuizScreen::GoBack);
        // Leaves before the quiz is dereferenced, and keeps the index stored by the last real
        // visit.
        return;
    }
    ShowName(*quiz);
    ShowProgression(quiz->GetProgression());
    quizContainer->Init(quiz->Index);

    Engine::Preferences::SetInt(LastVisitedKey(), quiz->Index);
    Engine::Preferences::Save();
}

void QuizScreen::ShowName(const Quiz& quiz) {
    const bool hasOwnTitle = quiz.GoesByTitle();
    // Switched off for a quiz with its own title, so that the localized text doesn't replace it.
    quizNameLocalizeText->SetEnabled(!hasOwnTitle);
    if (hasOwnTitle) {
        // Escaped so that markup characters in a title appear as plain text.
        quizNameText->SetText(Engine::Label::Escape(quiz.Title));
    } else {
        quizNameLocalizeText->SetParameter(0, quiz.Level);
    }
}

void QuizScreen::ShowProgression(const QuizProgression& progression) {
    // Rounds to the nearest whole percent, where a cast alone would cut off: 0.667 gives 67, not
    // 66. The bar gets the unrounded fraction.
    const auto percent = static_cast<int>(std::lrint(progression.fraction * 100));
    progressionLocalizeText->SetParameters({progression.completedCount, progression.questionCount, percent});
    circularLoadingBar->SetProgression(progression.fraction);
}

} // namespace Zelto
