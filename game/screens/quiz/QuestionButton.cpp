#include "game/screens/quiz/QuestionButton.h"

#include "engine/system/media/Audio.h"
#include "game/core/GameManager.h"

namespace Zelto {

void QuestionButton::Setup(QuestionWithDataPtr question) {
    questionWithData = std::move(question);
    Object().SetName(fmt::format("Question {}", questionWithData->QuestionIndex + 1));
    preview->SetUrl(GameManager::GameConfig().QuestionImageUrl + questionWithData->Question.ImageName);
    blur->SetActive(questionWithData->IsQuestionCompleted());
    questionCompletedIcon->SetActive(questionWithData->IsQuestionCompleted());
}

void QuestionButton::Play() {
    const QuestionWithData& question = *questionWithData;
    GameManager::Motor().ResumeToQuestion(question.WorldId, question.QuizIndex, question.QuestionIndex);
    GameManager::TrackCurrentQuestionDisplay(question);
    GameManager::QuestionInterstitialManager().HandleQuestionToDisplay(
        question, Engine::Bind(this, &QuestionButton::OpenGameScreen));
}

void QuestionButton::OpenGameScreen() const {
    Talvek::Navigation::UIView::ShowScreen(gameScreenData);
    Engine::Audio::Play("click");
}

} // namespace Zelto
