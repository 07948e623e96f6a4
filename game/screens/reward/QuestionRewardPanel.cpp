/*
 * Runs the panel that follows a question. `Show` stores the question, fills in the answer and the
 * reward, and offers one way on: to continue, to multiply the reward for a video, or to rate. The
 * amount gives way to the quiz's progress bar on a timer, and a video that was seen raises the
 * amount and moves on to rating. `Hide` reports the rating if the player has just completed the
 * question, then tells the listeners. The other steps read what `Show` stored, so it has to come
 * first.
 */
#include "game/screens/reward/QuestionRewardPanel.h"

#include <fmt/format.h>

#include "engine/system/media/Audio.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "game/core/GameManager.h"
#include "game/core/Services.h"
#include "game/core/rules/QuestionAnswerRightTracker.h"
#include "game/screens/rating/SmileyRatingComponent.h"
#include "game/screens/rating/Thumb.h"
#include "game/screens/reward/QuizProgressionBar.h"
#include "game/screens/reward/RewardMultiplier.h"

namespace Zelto {
namespace {

constexpr float DelayBeforeBarMoves = 0.3F;

std::string TitleOf(const Quiz& quiz) {
    return quiz.GoesByTitle() ? Engine::Label::Escape(quiz.Title)
                              : Talvek::Localization::Localize("gameScreen.quiz.title", std::to_string(quiz.Level));
}

} // namespace

void QuestionRewardPanel::Show(QuestionWithDataPtr question, const std::optional<CountableResourceTuple>& earned,
                               bool justCompleted, Engine::Action onHidden) {
    transition->PlayIn();
    callback = std::move(onHidden);
    questionWithData = std::move(question);
    // Read through the member, because the parameter has just been moved from.
    rewardAdFactor = GetRewardFactor(*questionWithData);
    playerJustCompletedQuestion = justCompleted;
    finalAnswerTMP->SetText(Engine::Label::Escape(questionWithData->Question.ReadableMainAnswer));

    // A reward of zero still counts here; `ShowReward` then leaves out the amount and starts the
    // bar at once.
    const bool hasReward = earned && justCompleted;
    for (const auto& object : noRewardHidenGOs) {
        object->SetActive(hasReward);
    }
    if (!hasReward) {
        for (const auto& each : noRewardTransitions) {
            each->PrepareIn();
        }
        Offer(Choice::Continue);
        return;
    }

    ShowReward(*earned);
    multiplyRewardLocalizeText->SetParameter(0, GameManager::GameConfig().DailyRewardAdFactor);
    // Only a daily question gets the offer to multiply, and only if that gains something: a factor
    // of 3 gives `Multiply`, a factor of 1 gives `Rate`.
    Offer(questionWithData->IsDaily && rewardAdFactor > 1 ? Choice::Multiply : Choice::Rate);
}

void QuestionRewardPanel::Hide() {
    // A smiley's rating completes a moment after its tap, when the player may have continued already.
    if (std::exchange(isHidden, true)) {
        return;
    }
    if (playerJustCompletedQuestion) {
        // Takes whatever is chosen by now, which may be nothing.
        ReportRating();
    }
    transition->PlayOut();
    // This panel's own listeners come first, then the callback given to `Show`, then the listeners
    // to the event that all panels share.
    OnClosed.Raise();
    if (callback) {
        callback();
    }
    OnHide.Raise();
    Engine::Audio::Play("click");
}

void QuestionRewardPanel::MultiplyReward() {
    if (!canMultiplyReward || rewardAdFactor <= 1) {
        return;
    }
    // Closed before the video starts, so a second tap cannot ask for another; `HandleAdEnded`
    // opens it again if the video was not seen.
    canMultiplyReward = false;

    const bool isDaily = questionWithData->IsDaily;
    Talvek::Utilities::TalvekTracker::Instance().TrackEvent(isDaily ? "question_rewarded_multiplicator_daily"
                                                                    : "question_rewarded_multiplicator");
    if (const auto tracker = QuestionAnswerRightTracker::Instance();
        tracker && Services::AdService().IsRewardedReady()) {
        tracker->ShouldWatchAdSoon = true;
    }
    MultiplyForVideo(reward, rewardAdFactor, fmt::format("questionRewarded{}", isDaily ? "Daily" : ""),
                     Engine::Bind(this, &QuestionRewardPanel::HandleAdEnded));
}

void QuestionRewardPanel::Destroy() {
    // Drops the delayed steps of the progress bar, so that none of them runs on a panel that is
    // going away.
    CancelInvokes();
    Object().Destroy();
}

void QuestionRewardPanel::ShowProgression() {
    rewardTransition->PlayOut();
    loadingBarTransition->PlayIn();
    // Must come before the delayed call, which moves the bar to the target stored here.
    quizProgressionBar->SetQuiz(*questionWithData->Quiz);
    Invoke(DelayBeforeBarMoves, &QuestionRewardPanel::SetBarTargetProgression);
    quizTitleText->SetText(TitleOf(*questionWithData->Quiz));
}

void QuestionRewardPanel::SetBarTargetProgression() {
    quizProgressionBar->Animate();
}

void QuestionRewardPanel::ShowContinueButton() {
    Offer(Choice::Rate);
}

int QuestionRewardPanel::GetRewardFactor(const QuestionWithData& question) {
    const GameConfig& config = GameManager::GameConfig();
    return question.IsDaily ? config.DailyRewardAdFactor : config.QuestionRewardAdFactor;
}

bool QuestionRewardPanel::ShouldUseSmileyRatingPanel() {
    return GameManager::GameConfig().RatingPanelType == RatingPanelTypeEnum::Smileys;
}

// Sets all the controls on each call, so a new choice fully replaces the former one. `Rate` shows
// either the thumbs or the smileys, as configured, and activating the smileys' object is what
// starts their round.
void QuestionRewardPanel::Offer(Choice choice) {
    canMultiplyReward = choice == Choice::Multiply;
    completedQuestionContinueButton->SetActive(choice == Choice::Continue);
    withFactorContinueButton->SetActive(canMultiplyReward);
    multiplyRewardButton->SetActive(canMultiplyReward);
    thumbsPanel->SetActive(choice == Choice::Rate && !ShouldUseSmileyRatingPanel());
    smileyRatingComponent->Object().SetActive(choice == Choice::Rate && ShouldUseSmileyRatingPanel());
}

void QuestionRewardPanel::ShowReward(const CountableResourceTuple& earned) {
    const bool isPaid = earned.Amount > 0;
    rewardPanelGO->SetActive(isPaid);
    if (isPaid) {
        reward = earned;
        rewardImage->SetSprite(reward.Resource->Icon);
        ShowAmount(reward.Amount);
    }

    // The daily question belongs to no quiz that the player could get on in.
    loadingBarTransition->Object().SetActive(!questionWithData->IsDaily);
    if (questionWithData->IsDaily) {
        return;
    }
    // With an amount to read, the bar waits for its delay, 2 seconds unless set otherwise, and
    // then takes the amount's place. Without one there is nothing to wait for.
    if (isPaid) {
        loadingBarTransition->PrepareIn();
        Invoke(delayBeforeShowingLoadingBar, &QuestionRewardPanel::ShowProgression);
    } else {
        ShowProgression();
    }
}

void QuestionRewardPanel::ShowAmount(int amount) {
    rewardTMP->SetText(fmt::format("+{0}", amount));
    rewardTransition->PlayIn();
}

void QuestionRewardPanel::HandleAdEnded(bool wasSeen) {
    canMultiplyReward = !wasSeen;
    if (wasSeen) {
        // With 10 earned and a factor of 3, the label goes from +10 to +30.
        ShowAmount(reward.Times(rewardAdFactor).Amount);
        ShowContinueButton();
    }
}

void QuestionRewardPanel::ReportRating() {
    // Collected before the tracker is looked up, because `TakeSmileyRating` also hands the rating
    // to the game; without a tracker only the event is left out.
    const Engine::ValueMap parameters = ShouldUseSmileyRatingPanel() ? TakeSmileyRating() : ReadThumbs();
    if (const auto tracker = QuestionAnswerRightTracker::Instance()) {
        tracker->AddEventParams(parameters);
        tracker->TrackEvent();
    }
}

Engine::ValueMap QuestionRewardPanel::TakeSmileyRating() const {
    const QuestionWithData& question = *questionWithData;
    const int rating = smileyRatingComponent->Rating();
    const auto record = question.QuestionPersistentData();
    // Needs a tap now and no positive rating on record; a missing record counts as unrated. A 4
    // over a recorded 0 is a first rating, a 4 over a recorded 2 is not. Settled before
    // `RateQuestion` is called, so the new rating cannot affect the answer.
    const bool isFirstRating = rating > 0 && !(record && record->UserRating > 0);
    // The daily question's indexes would name a question of the current world.
    if (isFirstRating && !question.IsDaily) {
        GameManager::Motor().RateQuestion(rating, question.WorldId, question.QuizIndex, question.QuestionIndex);
    }
    return {{"smileyRatingNumeric", rating}, {"isFirstRating", isFirstRating ? "Y" : "N"}};
}

Engine::ValueMap QuestionRewardPanel::ReadThumbs() const {
    // Stays `None` unless a thumb is selected; a dimmed thumb says nothing by itself.
    ThumbStatus thumbStatus = ThumbStatus::None;
    if (thumbUp->ThumbState() == Thumb::ThumbStateEnum::Selected) {
        thumbStatus = ThumbStatus::Positive;
    } else if (thumbDown->ThumbState() == Thumb::ThumbStateEnum::Selected) {
        thumbStatus = ThumbStatus::Negative;
    }
    return {{"thumbStatus", ToString(thumbStatus)},
            {"thumbStatusNumeric", static_cast<int>(thumbStatus)},
            {"thumbStatusOrigin", "questionRewardPanel"}};
}

} // namespace Zelto
