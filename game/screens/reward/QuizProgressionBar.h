#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/questions/Quiz.h"

namespace Zelto {

class LoadingBar;
class QuizStepRewardUi;

/// Shows how far the player is in a quiz, with a mark at each reward along the way.
class QuizProgressionBar : public Engine::Component {
public:
    void SetQuiz(const Quiz& quiz);
    void Animate();
    void ClickReward() const { OnClickReward.Raise(); }

    Engine::Event<> OnClickReward;

    Engine::Ref<LoadingBar> quizProgressionBar;
    Engine::Ref<Engine::SceneObject> barRectTransform;
    Engine::Template quizStepRewardUiTemplate;
    Engine::Template endQuizRewardUiTemplate;
    /// Starts one question short, so that `Animate` shows the last step.
    bool initForAnimation = false;
    /// Lets the mark that has just been reached move and be tapped.
    bool canAnimateReward = false;

private:
    void RemoveMarks();
    QuizStepRewardUi& AddMark(const Engine::Template& build, float position, bool isJustReached, bool isTaken);

    std::vector<Engine::Ref<QuizStepRewardUi>> quizStepRewardUis;
    Engine::Ref<QuizStepRewardUi> endQuizRewardUi;
    float quizProgression = 0;
};

} // namespace Zelto
