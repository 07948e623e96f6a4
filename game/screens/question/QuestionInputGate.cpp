#include "game/screens/question/QuestionInputGate.h"

#include "game/screens/question/QuestionView.h"

namespace Zelto {

void QuestionInputGate::OnCreate() {
    questionView->OnQuestionDisplayed.Connect(*this, &QuestionInputGate::Refresh);
    questionView->OnGoodAnswerGiven.Connect(*this, &QuestionInputGate::Refresh);
}

void QuestionInputGate::Refresh() const {
    const bool isOpen = questionView->IsQuestionOpen();
    for (const auto& group : groupsToFreeze) {
        group->blocksRaycasts = isOpen;
    }
    for (const auto& group : groupsToHide) {
        group->blocksRaycasts = isOpen;
        group->SetAlpha(isOpen ? 1 : 0);
    }
}

} // namespace Zelto
