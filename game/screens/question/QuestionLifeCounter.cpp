#include "game/screens/question/QuestionLifeCounter.h"

#include <algorithm>
#include <chrono>

#include "engine/system/media/Audio.h"
#include "game/core/GameManager.h"
#include "game/screens/question/QuestionView.h"

namespace Zelto {
namespace {

std::uint8_t MostLives() {
    return GameManager::GameConfig().LifeCountPerQuestion;
}

std::string MinutesAndSeconds(Engine::TimeSpan span) {
    const std::chrono::hh_mm_ss parts(std::max(span, Engine::TimeSpan::zero()));
    return fmt::format("{:02}:{:02}", parts.minutes().count(), parts.seconds().count());
}

} // namespace

void QuestionLifeCounter::Click() const {
    if (questionPersistentData && questionPersistentData->LifeCount == 0) {
        OnRefillLifeClicked.Raise();
    }
}

bool QuestionLifeCounter::IsFullLife() const {
    return !questionPersistentData || questionPersistentData->IsFullLife(MostLives());
}

void QuestionLifeCounter::OnCreate() {
    // For good, since the counter has to hear of the next question while it is hidden.
    questionView->OnQuestionDisplayed.Connect(*this, &QuestionLifeCounter::FollowQuestion);
    questionView->OnGoodAnswerGiven.Connect(*this, [this] { Object().SetActive(false); });
}

void QuestionLifeCounter::OnUpdate() {
    if (IsFullLife()) {
        return;
    }
    RefreshCountdown();
    if (questionPersistentData->HaveToRefillLife(MostLives(), GameManager::TimeProvider().Now())) {
        GameManager::QuestionManager().TryRefillLifeOnCurrentQuestion();
    }
}

void QuestionLifeCounter::FollowQuestion(const QuestionWithDataPtr& question) {
    questionPersistentData = question->QuestionPersistentData();
    lifeChanged = questionPersistentData->OnLifeChanged.Subscribe(this, &QuestionLifeCounter::HandleLifeChanged);
    RefreshLives();
    Object().SetActive(!questionPersistentData->IsCompleted);
}

void QuestionLifeCounter::HandleLifeChanged(int previous, int now) const {
    RefreshLives();
    if (now > previous) {
        Engine::Audio::Play("drip-plop");
        earnLifeTransition->PlayOut();
    } else if (now < previous) {
        loseLifeText->SetText(fmt::format("-{0}", previous - now));
        loseLifeTransition->PlayIn();
    }
}

void QuestionLifeCounter::RefreshLives() const {
    const int lives = questionPersistentData->LifeCount;
    lifeImage->SetFillAmount(static_cast<float>(lives) / std::max<float>(MostLives(), 1));
    lifeCounterTMP->SetText(std::to_string(lives));
    RefreshCountdown();
}

void QuestionLifeCounter::RefreshCountdown() const {
    const Engine::TimeSpan remaining = questionPersistentData->NextLifeRefillDt - GameManager::TimeProvider().Now();
    nextRefillTMP->SetText(IsFullLife() ? "" : MinutesAndSeconds(remaining));
    refillContainer->SetActive(!IsFullLife());
}

} // namespace Zelto
