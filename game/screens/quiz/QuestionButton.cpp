/*
 * Fills a grid cell from a question and later opens that same question, so `Setup` has to come
 * before `Play`. The completion marks are read only in `Setup`; a change shows after another call.
 */
#include "game/screens/quiz/QuestionButton.h"

#include "game/core/GameManager.h"
#include "game/screens/question/Questions.h"

namespace Zelto {

void QuestionButton::Setup(QuestionWithDataPtr question) {
    questionWithData = std::move(question);
    Object().SetName(fmt::format("Question {}", questionWithData->QuestionIndex + 1));
    preview->SetUrl(PictureUrlOf(questionWithData->Question));
    blur->SetActive(questionWithData->IsQuestionCompleted());
    questionCompletedIcon->SetActive(questionWithData->IsQuestionCompleted());
}

void QuestionButton::Play() {
    const QuestionWithData& question = *questionWithData;
    // The motor moves first, because `OpenQuestion` reports the question as the one it has
    // reached.
    GameManager::Motor().ResumeToQuestion(question.WorldId, question.QuizIndex, question.QuestionIndex);
    OpenQuestion(question, gameScreenData, *this);
}

} // namespace Zelto
