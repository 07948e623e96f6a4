/*
 * Puts a quiz's progress on a bar, with a mark at the end of each reward step and, if completing
 * the quiz pays, one at the far end. `SetQuiz` lays this out and stores the target; `Animate`
 * later moves the bar there, so it has to come second.
 */
#include "game/screens/reward/QuizProgressionBar.h"

#include "game/core/GameManager.h"
#include "game/screens/reward/QuizStepRewardUi.h"
#include "game/screens/widgets/bars/LoadingBar.h"

namespace Zelto {

void QuizProgressionBar::SetQuiz(const Quiz& quiz) {
    const QuizProgression progression = quiz.GetProgression();
    const int completed = progression.completedCount;
    // A total of at least 1 avoids dividing by zero for a quiz without questions.
    const auto shareOf = [total = std::max(progression.questionCount, 1)](int count) {
        return static_cast<float>(count) / static_cast<float>(total);
    };
    quizProgression = progression.fraction;
    // With 4 of 10 questions completed, a bar set up for animation starts at 0.3, which leaves the
    // last question's share for `Animate` to fill.
    quizProgressionBar->SetProgression(initForAnimation ? shareOf(completed - 1) : quizProgression, false);
    quizProgressionBar->SetDotCount(progression.questionCount);

    RemoveMarks();
    const GameConfig& config = GameManager::GameConfig();
    int stepEnd = 0;
    for (const int stepLength : quiz.GetQuestionCountByStepIndex(config.QuizStepRewardsPositions)) {
        // A running total: steps of 3, 4 and 3 end at 3, 7 and 10, so their marks sit at 0.3, 0.7
        // and 1. With 7 completed, the first is taken, the second just reached and the third still
        // ahead.
        stepEnd += stepLength;
        quizStepRewardUis.emplace_back(
            AddMark(quizStepRewardUiTemplate, shareOf(stepEnd), stepEnd == completed, stepEnd < completed));
    }
    if (config.CompletedQuizReward.Amount > 0) {
        endQuizRewardUi = AddMark(endQuizRewardUiTemplate, 1, quiz.IsCompleted(), quiz.IsCompleted());
    }
}

void QuizProgressionBar::Animate() {
    quizProgressionBar->SetTargetProgression(quizProgression);
}

void QuizProgressionBar::RemoveMarks() {
    // The exchange empties the member, so no destroyed mark stays in the list.
    for (const auto& mark : std::exchange(quizStepRewardUis, {})) {
        mark->Object().Destroy();
    }
    if (const auto mark = std::exchange(endQuizRewardUi, {})) {
        mark->Object().Destroy();
    }
}

QuizStepRewardUi& QuizProgressionBar::AddMark(const Engine::Template& build, float position, bool isJustReached,
                                              bool isTaken) {
    auto& mark = Engine::Instantiate(build, *barRectTransform).Require<QuizStepRewardUi>();
    // Equal anchors pin the mark to one point: that share of the bar's width, at half its height.
    mark.Transform().SetAnchors({position, 0.5F}, {position, 0.5F});
    const bool isClickable = canAnimateReward && isJustReached;
    mark.Setup(isClickable, isTaken, Engine::Bind(this, &QuizProgressionBar::ClickReward));
    if (isClickable) {
        mark.Animate();
    }
    return mark;
}

} // namespace Zelto
