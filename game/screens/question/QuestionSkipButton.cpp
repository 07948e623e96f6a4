#include "game/screens/question/QuestionSkipButton.h"

#include "game/core/GameManager.h"
#include "game/screens/question/QuestionView.h"

namespace Zelto {

void QuestionSkipButton::Click() const {
    if (isActivated) {
        questionView->SkipQuestion();
    }
}

void QuestionSkipButton::OnEnable() {
    if (!GameManager::GameConfig().AllowSkipQuestion) {
        Object().SetActive(false);
        return;
    }
    subscriptions += questionView->OnQuestionDisplayed.Subscribe(this, &QuestionSkipButton::FollowQuestion);
    subscriptions += questionView->OnGoodAnswerGiven.Subscribe(this, &QuestionSkipButton::Hide);
}

void QuestionSkipButton::OnStart() {
    if (questionView->QuestionWithData()) {
        FollowQuestion();
    }
}

void QuestionSkipButton::FollowQuestion() {
    SetActivated(questionView->IsQuestionOpen() && GameManager::QuestionManager().HasFollowingQuestion());
}

void QuestionSkipButton::SetActivated(bool value) {
    if (std::exchange(isActivated, value) != value) {
        canvasGroupToHide->SetAlpha(value ? 1 : 0);
        (value ? OnShow : OnHide).Raise();
    }
}

} // namespace Zelto
