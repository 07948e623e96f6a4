#include "game/screens/question/QuestionView.h"

#include <cmath>

#include "engine/base/Text.h"
#include "engine/scene/animation/Tween.h"
#include "engine/system/media/Audio.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/core/application/ApplicationManager.h"
#include "game/core/rules/QuestionAnswerRightTracker.h"
#include "game/screens/answer/QuestionAnswerView.h"
#include "game/screens/popups/NoLifePopup.h"
#include "game/screens/question/Questions.h"
#include "game/screens/question/ShareButton.h"
#include "game/screens/rating/QuestionRatingPopup.h"
#include "game/screens/reward/QuestionRewardPanel.h"
#include "game/screens/widgets/counters/CountableResourceDisplayer.h"
#include "game/screens/widgets/counters/StarCounterDisplayer.h"

namespace Zelto {

using namespace Engine;
using Talvek::Navigation::NavigationManager;
using Talvek::Navigation::PopupResultRef;
using Talvek::RemoteConfig::RemoteConfigManager;

namespace {

constexpr const char* RevealSound = "writingQuestion";

DateTime Now() {
    return GameManager::TimeProvider().Now();
}

} // namespace

void QuestionView::OnCreate() {
    gameMotor = GameManager::Motor();
    for (const auto& counter : starsCoutableResourceDisplayers) {
        starCounterDisplayers.emplace_back(counter->Object().Require<StarCounterDisplayer>());
    }
}

void QuestionView::OnEnable() {
    showing = this;
    subscriptions += gameMotor->OnHintGiven.Subscribe(this, &QuestionView::RefreshHints);
    subscriptions += questionAnswerView->OnSubmited.Subscribe(this, &QuestionView::HandleAnswerSubmited);
}

void QuestionView::OnDisable() {
    if (showing.Get() == this) {
        showing = {};
    }
    subscriptions = {};
    Audio::Stop(RevealSound);
    rewardChain.Abandon();
}

void QuestionView::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        onApplicationFocusOffDt = Now();
    } else if (const auto since = std::exchange(onApplicationFocusOffDt, {})) {
        applicationFocusOffToOnTs += Now() - *since;
    }
}

bool QuestionView::IsQuestionOpen() const {
    return questionWithData && !questionWithData->IsQuestionCompleted();
}

void QuestionView::DisplayQuestion(bool hasAdAlreadyBeenHandledAndQuestionTracked, bool checkAd) {
    const QuestionWithDataPtr current = gameMotor->GetCurrentQuestionWithData();
    if (!current || (questionWithData && questionWithData->Question.Id == current->Question.Id &&
                     questionWithData->Quiz->Id == current->Quiz->Id)) {
        return;
    }
    questionWithData = current;
    if (!hasAdAlreadyBeenHandledAndQuestionTracked) {
        GameManager::TrackCurrentQuestionDisplay(*current);
        if (checkAd) {
            GameManager::QuestionInterstitialManager().HandleQuestionToDisplay(
                *current, Bind(this, &QuestionView::InitializeInterfaces));
            return;
        }
    }
    InitializeInterfaces();
}

void QuestionView::InitializeInterfaces() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    Question = questionWithData->Question;
    isRowWaiting = false;
    questionAnswerView->SetQuestion(Question, questionWithData->IsDaily);
    shareButton->SetAdditionalText(Question.Label + "\n");

    if (questionWithData->IsQuestionCompleted()) {
        gameMotor->GoFollowingQuestion(true);
        ShowQuestionRewardPanel({.isQuizCompleted = questionWithData->IsQuizCompleted()}, false);
    } else {
        // The clock starts first, because saved hints that fill the row submit it.
        onApplicationFocusOffDt.reset();
        applicationFocusOffToOnTs = {};
        questionStartDate = Now();
        questionAnswerView->SetHints(*questionWithData, false);
        GuardArrival();
    }
    OnQuestionDisplayed.Raise(questionWithData);

    DeactivateStarCounters();
    DisplayLabel();
    questionImageLoader->SetUrl(PictureUrlOf(Question));
}

void QuestionView::GuardArrival() {
    if (!arrivalShield) {
        return;
    }
    arrivalShield->BeginArrival();
    // The question has come once the panel that it replaces has left.
    if (rewardPanel && rewardPanel->transition && rewardPanel->transition->IsRunning()) {
        rewardPanel->transition->out.OnComplete.Connect(*arrivalShield, &TouchShield::EndArrival);
    } else {
        arrivalShield->EndArrival();
    }
}

void QuestionView::DisplayLabel() {
    questionLabelTMP->SetText(Label::Escape(Question.Label));
    questionLabelTMP->SetMaxVisibleCharacters(Label::AllCharacters);
    questionLabelReveal.Stop();
    Audio::Stop(RevealSound);

    const int rate = RemoteConfigManager::Instance().GetValue("reveal_question_char_per_sec", 45);
    if (IsQuestionOpen() && rate > 0) {
        questionLabelReveal = StartRoutine(RevealLabel(static_cast<int>(Text::Length(Question.Label)), rate));
    }
}

Routine QuestionView::RevealLabel(int length, int charactersPerSecond) {
    const auto total = static_cast<float>(length);
    const Timing timing{.duration = total / static_cast<float>(charactersPerSecond), .curve = Curves::Linear};
    const auto show = [this, total](float progress) {
        questionLabelTMP->SetMaxVisibleCharacters(static_cast<int>(std::lrint(total * progress)));
    };
    Audio::Play(RevealSound);
    co_await Tween(timing, show);
    questionLabelTMP->SetMaxVisibleCharacters(Label::AllCharacters);
    Audio::Stop(RevealSound);
}

void QuestionView::RefreshHints() {
    // The motor gives the next question its free letters while this one is still on screen.
    if (questionWithData && questionWithData == gameMotor->GetCurrentQuestionWithData()) {
        questionAnswerView->SetHints(*questionWithData, false);
    }
}

bool QuestionView::CanInteractWithKeyboard(bool cameFromHint) {
    if (!gameMotor->HasToConsiderLife() || questionWithData->QuestionPersistentData()->LifeCount > 0 ||
        (cameFromHint && questionWithData->AreAllLettersFound())) {
        return true;
    }
    ShowNoLifePopup();
    return false;
}

void QuestionView::ShowNoLifePopup() {
    if (!NavigationManager::FindPopup<NoLifePopup>()) {
        NavigationManager::Instance()->CreatePopup<NoLifePopup>("noLife")->Show();
    }
}

void QuestionView::HandleAnswerSubmited(const std::string& givenAnswer, bool isCash, bool cameFromHint) {
    if (!IsQuestionOpen() || !CanInteractWithKeyboard(cameFromHint)) {
        return;
    }
    LockCounters();
    const TimeSpan answerTime = Now() - questionStartDate - applicationFocusOffToOnTs;
    gameMotor->CheckAnswerAndCompleteQuestion(
        {givenAnswer, isCash, cameFromHint},
        std::bind_front(DeliverResult, Submission{questionWithData, isCash, answerTime}));
}

void QuestionView::DeliverResult(const Submission& submission, const AnswerResult& result) {
    if (showing && showing->questionWithData == submission.question) {
        showing->HandleResult(submission, result);
    } else if (IsPaid(result.quizCompletedReward)) {
        GameManager::CountableResourcesManager().PayOwed();
    }
}

void QuestionView::HandleResult(const Submission& submission, const AnswerResult& result) {
    switch (result.outcome) {
    case AnswerResult::Outcome::Correct:
        HandleGoodAnswer(result, submission.answerTime);
        break;
    case AnswerResult::Outcome::Wrong:
        HandleWrongAnswer();
        SubmitWaitingRow();
        break;
    case AnswerResult::Outcome::Error:
        ApplicationManager::DisplayErrorPopup(result.errorMessage);
        UnlockCounters();
        SubmitWaitingRow();
        break;
    case AnswerResult::Outcome::Ignored:
        isRowWaiting = isRowWaiting || !submission.isCash;
        UnlockCounters();
        break;
    }
}

void QuestionView::HandleGoodAnswer(const AnswerResult& result, TimeSpan answerTime) {
    rewardChain.Owe(result);
    questionAnswerView->NotifyGoodAnswer();
    if (const auto tracker = QuestionAnswerRightTracker::Instance()) {
        tracker->AddEventParam("responseTimeSec", TotalSeconds(answerTime));
    }
    StartRoutine(ShowRewardAfterDelay(result));
    Audio::Play("good-answer");
    OnGoodAnswerGiven.Raise();
    OnGoodAnswer.Raise(questionWithData, answerTime);
    Instantiate(wellDoneAnimTemplate, *wellDoneAnimParent);
}

void QuestionView::HandleWrongAnswer() {
    questionAnswerView->NotifyWrongAnswer();
    questionAnswerView->SetHints(*questionWithData, true);
    UnlockCounters();
    Audio::Play("wrong-answer");
    OnWrongAnswerGiven.Raise();
}

void QuestionView::SubmitWaitingRow() {
    if (std::exchange(isRowWaiting, false)) {
        questionAnswerView->SubmitRow(questionWithData->AreAllLettersFound());
    }
}

Routine QuestionView::ShowRewardAfterDelay(AnswerResult result) {
    co_await Seconds(delayShowRewardPanel);
    ShowQuestionRewardPanel(result, true);
    if (!IsPaid(result.reward)) {
        Invoke(delayToUnlockCoinsCounter, &QuestionView::UnlockStarsCounter);
    }
    if (!IsPaid(result.stepReward)) {
        co_await Seconds(delayToUnlockCoinsCounter);
        UnlockCoinsCounter();
        co_await Seconds(delayToUnlockStarsCounter);
        UnlockStarsCounter();
    }
}

void QuestionView::ShowQuestionRewardPanel(const AnswerResult& result, bool playerJustCompletedQuestion) {
    auto& panel =
        Instantiate(questionRewardPanelTemplate, *questionRewardPanelContainer).Require<QuestionRewardPanel>();
    rewardPanel = panel;
    if (!questionWithData->IsDaily) {
        ActivateStarCounters();
    }
    const auto startChain = [this, result] { rewardChain.Start(result, [this, result] { GoOn(result); }); };
    panel.Show(questionWithData, result.reward, playerJustCompletedQuestion, Bind(this, startChain));
    questionAnswerView->Hide();
}

void QuestionView::GoOn(const AnswerResult& result) {
    if (result.isQuizCompleted) {
        HandleQuizCompleted();
        return;
    }
    if (result.stepReward) {
        UnlockCoinsCounter();
    }
    DisplayQuestion(false, true);
}

void QuestionView::HandleQuizCompleted() {
    const QuestionManager& questions = GameManager::QuestionManager();
    const bool playsOn = !questionWithData->IsDaily && questionWithData->Quiz->IsClassic() &&
                         RemoteConfigManager::Instance().GetValue("goNextQuizAfterEndOfCurrent", false);
    const auto next =
        playsOn ? questions.TryGetFirstUncompletedQuizAndQuestionIndexesAfterQuizIndex(questionWithData->QuizIndex)
                : std::nullopt;
    if (!next) {
        NavigationManager::Instance()->ShowScreen(quizCompletedScreenData);
        return;
    }
    UnlockCoinsCounter();
    gameMotor->ResumeToQuestion(questions.CurrentWorldId(), next->CurrentQuizIndex, next->CurrentQuestionIndex);
    DisplayQuestion(false, true);
}

void QuestionView::SkipQuestion() {
    if (GameManager::GameConfig().RatingPanelType != RatingPanelTypeEnum::Smileys) {
        GoFollowingQuestionBySkipping(true, 0, false);
        return;
    }
    const auto popup = NavigationManager::Instance()->CreatePopup<QuestionRatingPopup>();
    popup->OnResultWithData.Connect(*this, [this](const PopupResultRef& result, const std::any& rating) {
        if (IsResult(result, yes->Name()) && IsActiveAndEnabled()) {
            SkipWithRating(std::any_cast<int>(rating));
        }
    });
    popup->Show();
}

void QuestionView::SkipWithRating(int rating) {
    const Zelto::QuestionWithData& question = *questionWithData;
    const bool isFirstRating = rating > 0 && question.QuestionPersistentData()->UserRating <= 0;
    if (rating > 0) {
        gameMotor->RateQuestion(rating, question.WorldId, question.QuizIndex, question.QuestionIndex);
    }
    GoFollowingQuestionBySkipping(true, rating, isFirstRating);
}

void QuestionView::GoFollowingQuestionBySkipping(bool ascending, int rating, bool isFirstRating) {
    // A check that was still out may have completed the question while the player was rating it.
    if (!GameManager::GameConfig().AllowSkipQuestion || !IsQuestionOpen()) {
        return;
    }
    ValueMap parameters = questionWithData->GetEventParams();
    parameters["direction"] = ascending ? 1 : -1;
    parameters["isFirstRating"] = isFirstRating ? "Y" : "N";
    parameters["smileyRatingNumeric"] = rating;
    if (gameMotor->GoFollowingQuestion(ascending)) {
        // Such a check no longer reports to this screen, so it will not unlock the counters either.
        UnlockCounters();
        DisplayQuestion(false, false);
        Talvek::Utilities::TalvekTracker::Instance().TrackEvent("question_skip", parameters);
    }
}

void QuestionView::LockCoinsCoutner() {
    coinsCoutableResourceDisplayer->LockUpdate();
}

void QuestionView::UnlockCoinsCounter() {
    coinsCoutableResourceDisplayer->UnlockUpdate();
}

void QuestionView::UnlockStarsCounter() {
    for (const auto& counter : starsCoutableResourceDisplayers) {
        counter->UnlockUpdate();
    }
}

void QuestionView::LockCounters() {
    LockCoinsCoutner();
    for (const auto& counter : starsCoutableResourceDisplayers) {
        counter->LockUpdate();
    }
}

void QuestionView::UnlockCounters() {
    UnlockCoinsCounter();
    UnlockStarsCounter();
}

void QuestionView::LetStarCountersShow(bool canBeShown) {
    for (const auto& displayer : starCounterDisplayers) {
        displayer->SetCanBeShown(canBeShown);
    }
}

} // namespace Zelto
