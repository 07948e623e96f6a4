/*
 * Queues popups as closures and lets the closing of one start the next, with the caller's `onEnd`
 * as the last link. The debt for a completed quiz is a separate flag, set by `Owe` and cleared by
 * `Pay`, so it survives however the queue ends. `Owe` belongs before `Start`, because the quiz
 * popup pays only what is already owed.
 */
#include "game/screens/question/RewardChain.h"

#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/screens/reward/QuizUnlockedPopup.h"
#include "game/screens/reward/RewardPopup.h"

namespace Zelto {

using Talvek::Navigation::NavigationManager;
using Talvek::Navigation::PopupResultRef;

void RewardChain::Owe(const AnswerResult& result) {
    // Settles a debt left from an earlier answer, which the assignment below would otherwise
    // overwrite.
    Pay();
    isOwing = IsPaid(result.quizCompletedReward);
}

void RewardChain::Start(const AnswerResult& result, Engine::Action onEnd) {
    const bool hasQuizReward = result.isQuizCompleted && IsPaid(result.quizCompletedReward);
    links.clear();
    // With the quiz completed, a step reward of 0 is passed over; in mid-quiz its popup appears
    // even for 0.
    if (result.isQuizCompleted ? IsPaid(result.stepReward) : result.stepReward.has_value()) {
        links.emplace_back([this, reward = *result.stepReward] { ShowStepReward(reward); });
    }
    if (hasQuizReward) {
        links.emplace_back([this, reward = *result.quizCompletedReward] { ShowQuizReward(reward); });
    }
    // A completed quiz whose reward is missing or 0 announces no unlocked quizzes: with two
    // unlocked and no paid step reward, `onEnd` runs at once, inside `Start`.
    if (hasQuizReward || !result.isQuizCompleted) {
        for (const QuizPtr& quiz : result.unlockedQuizzes) {
            links.emplace_back([this, quiz] { ShowUnlockedQuiz(quiz); });
        }
    }
    links.push_back(std::move(onEnd));
    Advance();
}

void RewardChain::Abandon() {
    links.clear();
    Pay();
}

void RewardChain::Advance() {
    if (!links.empty()) {
        // Taken off the queue before it runs, because the link may itself call `Advance` or clear
        // the queue.
        const Engine::Action next = std::move(links.front());
        links.pop_front();
        next();
    }
}

void RewardChain::Pay() {
    // The motor kept the debt with the answer, so that a start pays it when the game ends before this.
    if (std::exchange(isOwing, false)) {
        GameManager::CountableResourcesManager().PayOwed();
    }
}

template <class Popup>
void RewardChain::ShowReward(const std::string& id, const CountableResourceTuple& reward, int adFactor) {
    const auto popup = NavigationManager::Instance()->CreatePopup<Popup>(id);
    popup->SetReward(reward, adFactor, id);
    popup->OnClosed.Connect(*this, &RewardChain::Advance);
    popup->Show();
}

void RewardChain::ShowStepReward(const CountableResourceTuple& reward) {
    ShowReward<QuizStepRewardPopup>("quizStep", reward, GameManager::GameConfig().QuizStepRewardsAdFactor);
}

void RewardChain::ShowQuizReward(const CountableResourceTuple& reward) {
    // Paid under the open popup, so that the counter keeps its flying coins for later.
    ShowReward<QuizCompletedPopup>("quizCompleted", reward, GameManager::GameConfig().QuizRewardAdFactor);
    Pay();
}

void RewardChain::ShowUnlockedQuiz(const QuizPtr& quiz) {
    const auto popup = NavigationManager::Instance()->CreatePopup<QuizUnlockedPopup>("quizUnlocked");
    popup->SetupQuizUnlocked(quiz);
    popup->OnResult.Connect(*this, [this](const PopupResultRef& result) {
        if (IsResult(result, "Close")) {
            Advance();
        } else {
            // Leaving by another result drops the remaining links, `onEnd` among them.
            Abandon();
        }
    });
    popup->Show();
}

} // namespace Zelto
