/*
 * Writes the daily question's reward into a localised text once, at creation, and can hide its
 * object if that question is already completed.
 */
#include "game/screens/widgets/DailyQuestionRewardDisplayer.h"

#include "game/core/GameManager.h"

namespace Zelto {

void DailyQuestionRewardDisplayer::OnCreate() {
    const CountableResourceTuple& reward = GameManager::GameConfig().DailyQuestionReward;
    rewardLocalizeText->SetParameter(0, reward.Amount);
    rewardLocalizeText->SetParameter(1, reward.Resource->Id);

    const QuestionWithDataPtr question = GameManager::DailyQuestionManager().GetCurrentQuestion();
    // Without a current question the reward stays in sight.
    if (hideIfCompleted && question && question->IsQuestionCompleted()) {
        Object().SetActive(false);
    }
}

} // namespace Zelto
