#include "game/screens/question/GameScreenQuizProgressionUI.h"

#include <cmath>

#include "game/screens/question/QuestionView.h"
#include "game/screens/widgets/bars/LoadingBar.h"

namespace Zelto {
namespace {

const char* TitleKey(const Quiz& quiz) {
    if (quiz.IsClassic()) {
        return "gameScreen.quiz.title";
    }
    return quiz.IsBonus && !quiz.IsPayable() ? "gameScreen.quiz.title.bonus" : "gameScreen.quiz.title.payable";
}

} // namespace

void GameScreenQuizProgressionUI::UpdateProgressionUI() const {
    const Quiz& quiz = *questionView->QuestionWithData()->Quiz;
    const auto [completed, count, fraction] = quiz.GetProgression();
    const auto percentage = static_cast<int>(std::lrint(fraction * 100));
    for (const auto& text : {progressionLocalizeText, countLocalizeText, progressionTooltipLocalizeText}) {
        text->SetParameters({std::to_string(quiz.Level), completed, count, percentage});
    }
    progressionLocalizeText->SetKey(TitleKey(quiz));
    progressionBar->SetProgression(fraction);
}

void GameScreenQuizProgressionUI::OnCreate() {
    questionView->OnQuestionDisplayed.Connect(*this, &GameScreenQuizProgressionUI::UpdateProgressionUI);
    questionView->OnGoodAnswerGiven.Connect(*this, &GameScreenQuizProgressionUI::UpdateProgressionUI);
}

} // namespace Zelto
