/*
 * Returns to the current question's quiz; when there is no current question it passes a null quiz,
 * which `QuizScreen` answers by going back itself.
 */
#include "game/screens/quiz/GameScreen.h"

#include "engine/system/media/Audio.h"
#include "game/core/GameManager.h"
#include "game/screens/quiz/QuizScreen.h"

namespace Zelto {

void GameScreen::GoBack() {
    const QuestionWithDataPtr question = GameManager::QuestionManager().GetCurrentQuestionWithData();
    ShowScreen(quizScreenData, QuizScreen::ParametersFor(question ? question->Quiz : nullptr));
    Engine::Audio::Play("click");
}

} // namespace Zelto
