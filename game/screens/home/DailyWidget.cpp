/*
 * Shows the daily question card on the default world and shifts the quiz list down to make room
 * for it. Refresh is the hub: it runs at start and on each change of question or world, resizes
 * the list, toggles the card and fills it in. Once the question is answered, OnUpdate keeps the
 * countdown to the next one running.
 */
#include "game/screens/home/DailyWidget.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "framework/core/extensions/StringExtension.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "game/core/GameManager.h"
#include "game/screens/question/Questions.h"

namespace Zelto {
namespace {

bool ShouldShow() {
    // Content whose offset reaches back before day 0 has questions, but none for today.
    auto& daily = GameManager::DailyQuestionManager();
    return GameManager::QuestionManager().CurrentWorldId() == WorldIds::Default && daily.ShouldBeDisplayed() &&
           daily.GetCurrentQuestion();
}

} // namespace

void DailyWidget::Refresh() {
    Resize();
    const bool shown = ShouldShow();
    // The events are raised only when the card appears or disappears, so other refreshes stay
    // silent.
    if (shown != Object().IsActiveSelf()) {
        Object().SetActive(shown);
        (shown ? OnDisplay : OnHide).Raise();
    }
    if (shown) {
        ShowQuestion();
    }
}

void DailyWidget::Resize() const {
    // Works from the offsets noted at creation, so repeated calls do not add up. With an
    // OffsetMax.y of -50 and a scrollerOffset of 200, top is 250 while the card shows and 50 when
    // it does not.
    const float top = (ShouldShow() ? scrollerOffset : 0) - initialScrollerOffsetMax.y;
    SetRect(scrollerRt->Transform(), initialScrollerOffsetMin.x, top, -initialScrollerOffsetMax.x,
            initialScrollerOffsetMin.y);
}

void DailyWidget::UpdateCountdownText() const {
    // The day may be over for up to a second before the next question comes.
    const auto remaining = std::max(GameManager::DailyQuestionManager().GetRemainingTime(), Engine::TimeSpan::zero());
    const std::string format = Talvek::Localization::Localize("dailyChallenge.reward.countdown");
    countdownTMP->SetText(Engine::FormatDuration(remaining, FormatAccoladeToDisplayTsOrDt(format)));
}

void DailyWidget::OpenDailyChallenge() {
    if (!questionWithData) {
        return;
    }
    GameManager::Motor().GoDailyQuestion();
    OpenQuestion(*questionWithData, gameScreenData, *this);
}

void DailyWidget::SetRect(Engine::RectTransform& rectangle, float left, float top, float right, float bottom) {
    // Right and top come in as insets, counted inward, and change sign here: a top of 250 is
    // stored as -250.
    rectangle.SetOffsets({left, bottom}, {-right, -top});
}

std::string DailyWidget::FormatAccoladeToDisplayTsOrDt(std::string_view format) {
    return Talvek::Utilities::Misc::ClassExtention::StringExtension::FormatAccoladeToDisplayTsOrDt(format);
}

void DailyWidget::OnCreate() {
    // Must be read before the first Resize, which overwrites them.
    initialScrollerOffsetMin = scrollerRt->Transform().OffsetMin();
    initialScrollerOffsetMax = scrollerRt->Transform().OffsetMax();
    GameManager::DailyQuestionManager().OnQuestionChanged.Connect(*this, &DailyWidget::Refresh);
    GameManager::QuestionManager().OnWorldChange.Connect(*this, &DailyWidget::Refresh);
}

void DailyWidget::OnUpdate() {
    if (questionWithData && questionWithData->IsQuestionCompleted()) {
        UpdateCountdownText();
    }
}

// Needs a current question, which Refresh has established through ShouldShow.
void DailyWidget::ShowQuestion() {
    const GameConfig& config = GameManager::GameConfig();
    questionWithData = GameManager::DailyQuestionManager().GetCurrentQuestion();
    imageLoader->SetUrl(PictureUrlOf(questionWithData->Question));

    const bool answered = questionWithData->IsQuestionCompleted();
    contentLocalizeText->SetKey(answered ? "dailyChallenge.next" : "dailyChallenge.content");
    rewardLocalizeText->Object().SetActive(!answered);
    notifGO->SetActive(!answered);
    countdownTMP->Object().SetActive(answered);
    checkGO->SetActive(answered);
    if (answered) {
        UpdateCountdownText();
    } else {
        const CountableResourceTuple& reward = config.DailyQuestionReward;
        // The localized text depends on this order: the amount with the ad factor, the plain
        // amount, then the resource id.
        rewardLocalizeText->SetParameters(
            {reward.Times(config.DailyRewardAdFactor).Amount, reward.Amount, reward.Resource->Id});
    }
}

} // namespace Zelto
