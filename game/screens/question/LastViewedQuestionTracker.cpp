#include "game/screens/question/LastViewedQuestionTracker.h"

#include "game/core/GameManager.h"
#include "game/screens/question/QuestionView.h"

namespace Zelto {

void LastViewedQuestionTracker::OnEnable() {
    questionDisplayed = questionView->OnQuestionDisplayed.Subscribe(HandleQuestionDisplayed);
}

void LastViewedQuestionTracker::OnApplicationFocus(bool hasFocus) {
    LastViewedQuestionData& record = LastViewedQuestionManager::record;
    const Engine::DateTime now = GameManager::TimeProvider().Now();
    if (!hasFocus) {
        record.ApplicationFocusOffDt = now;
    } else if (record.ApplicationFocusOffDt) {
        record.ApplicationFocusOffToOnTs += now - *record.ApplicationFocusOffDt;
    }
}

void LastViewedQuestionTracker::HandleQuestionDisplayed(const QuestionWithDataPtr& question) {
    LastViewedQuestionManager::record = {.LastViewedQuestion = question,
                                         .QuestionStartDate = GameManager::TimeProvider().Now()};
}

} // namespace Zelto
