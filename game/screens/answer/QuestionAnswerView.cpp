/*
 * Feeds questions and verdicts to both answer modes, keyboard and letters, while showing the one
 * that isKeyboardDisplayed selects. What either mode submits passes one gate, isAwaitingAnswer,
 * before OnSubmited is raised. The gate opens in SetQuestion and closes on a good answer or Hide,
 * while a wrong answer leaves it open for another try.
 */
#include "game/screens/answer/QuestionAnswerView.h"

#include "engine/system/media/Audio.h"
#include "framework/core/analytics/TalvekTracker.h"

namespace Zelto {

void QuestionAnswerView::SetQuestion(const Question& question, bool showKeyboardViewFirst) {
    Object().SetActive(true);
    isKeyboardDisplayed = showKeyboardViewFirst;
    keyboardView->SetQuestion(question);
    lettersView->SetQuestion(question);
    ListenToModes();
    hasPerformedCashback = false;
    isAwaitingAnswer = true;
    RefreshModeView();
}

void QuestionAnswerView::SetHints(const QuestionWithData& questionWithData, bool settingHintAfterWrongAnswer) {
    lettersView->SetHints(questionWithData, settingHintAfterWrongAnswer);
    // Tested after the hint, since a hint that fills the row submits it and may settle the
    // question within the call above.
    if (isAwaitingAnswer && !questionWithData.IsQuestionCompleted()) {
        RefreshModeView();
    }
}

void QuestionAnswerView::ToggleKeyboard() {
    // The rules have moved on by then, and would hold a second answer against the following question.
    if (!isAwaitingAnswer) {
        return;
    }
    isKeyboardDisplayed = !isKeyboardDisplayed;
    // Tracks the first switch to the keyboard for each question. Starting on the keyboard does not
    // count, but going to letters and back does.
    if (isKeyboardDisplayed && !std::exchange(hasPerformedCashback, true)) {
        Talvek::Utilities::TalvekTracker::Instance().TrackEvent("cash_back");
    }
    RefreshModeView();
    Engine::Audio::Play("click");
}

void QuestionAnswerView::ShowKeyboard() {
    if (!isKeyboardDisplayed) {
        ToggleKeyboard();
    } else if (isAwaitingAnswer) {
        keyboardView->Resume();
    }
}

void QuestionAnswerView::Hide() {
    isAwaitingAnswer = false;
    keyboardView->Hide();
    lettersView->Hide();
}

void QuestionAnswerView::NotifyGoodAnswer() {
    // Lowered before the modes are told, so that nothing they raise in response is taken as
    // another answer.
    isAwaitingAnswer = false;
    keyboardView->NotifyGoodAnswer();
    lettersView->NotifyGoodAnswer();
}

void QuestionAnswerView::NotifyWrongAnswer() {
    keyboardView->NotifyWrongAnswer();
    lettersView->NotifyWrongAnswer();
}

void QuestionAnswerView::ListenToModes() {
    const auto submit = [this](const std::string& answer, bool isCash, bool cameFromHint = false) {
        if (isAwaitingAnswer) {
            OnSubmited.Raise(answer, isCash, cameFromHint);
        }
    };
    const auto reportChange = [this] { OnValueChanged.Raise(); };
    // Dropping the old subscriptions keeps a second SetQuestion from raising each answer twice.
    modeEvents = {};
    modeEvents += keyboardView->OnFilled.Subscribe(this, submit);
    modeEvents += lettersView->OnFilled.Subscribe(this, submit);
    modeEvents += keyboardView->OnValueChanged.Subscribe(this, reportChange);
    modeEvents += lettersView->OnValueChanged.Subscribe(this, reportChange);
}

void QuestionAnswerView::RefreshModeView() {
    keyboardView->SetShown(isKeyboardDisplayed);
    lettersView->Object().SetActive(!isKeyboardDisplayed);
}

} // namespace Zelto
