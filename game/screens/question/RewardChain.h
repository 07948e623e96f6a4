#pragma once

#include <deque>
#include <optional>
#include <string>

#include "game/core/rules/GameMotor.h"

namespace Zelto {

/// Shows the popups that a right answer has earned, one after the other, and sees to it that the reward for a
/// completed quiz is paid exactly once: with its popup, or else when the chain is abandoned.
class RewardChain : public Engine::Tracked {
public:
    /// Takes over the debt at once, since the player may leave before `Start`.
    void Owe(const AnswerResult& result);
    /// `onEnd` is not called when the player leaves for an unlocked quiz.
    void Start(const AnswerResult& result, Engine::Action onEnd);
    /// Pays what is owed and shows nothing more.
    void Abandon();

private:
    void Advance();
    void Pay();
    void ShowStepReward(const CountableResourceTuple& reward);
    void ShowQuizReward(const CountableResourceTuple& reward);
    void ShowUnlockedQuiz(const QuizPtr& quiz);
    template <class Popup>
    void ShowReward(const std::string& id, const CountableResourceTuple& reward, int adFactor);

    bool isOwing = false;
    std::deque<Engine::Action> links;
};

/// Whether there is a reward, and of more than nothing.
[[nodiscard]] inline bool IsPaid(const std::optional<CountableResourceTuple>& reward) {
    return reward && reward->Amount > 0;
}

} // namespace Zelto
