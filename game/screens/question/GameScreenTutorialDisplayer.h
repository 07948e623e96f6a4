#pragma once

#include "game/screens/tutorials/TalvekTutorial.h"

namespace Zelto {

class BiggerImageHandler;
class HintButton;
class QQuestionZoom;
class QuestionAnswerView;
class QuestionView;
class QuestionZoom;

/// Explains the hint, the letters and the skip, one at a time, to a player who has stopped on a question.
class GameScreenTutorialDisplayer : public Engine::Component {
public:
    Engine::Ref<QuestionView> questionView;
    Engine::Ref<QuestionAnswerView> questionAnswerView;
    Engine::Ref<QuestionZoom> questionZoom;
    Engine::Ref<BiggerImageHandler> biggerImageHandler;
    Engine::Ref<QQuestionZoom> zoomOverlay;
    Engine::Ref<Talvek::Tutorial::TalvekTutorial> letterHintTutorial;
    Engine::Ref<Talvek::Tutorial::TalvekTutorial> lettersModeInactiveTutorial;
    Engine::Ref<Talvek::Tutorial::TalvekTutorial> skipQuestionTutorial;
    Engine::Ref<HintButton> letterHintButton;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { subscriptions = {}; }

    void ChooseNextTutorial();
    void Plan(const Engine::Ref<Talvek::Tutorial::TalvekTutorial>& tutorial, const std::string& delayKey,
              float defaultDelay);
    [[nodiscard]] bool CanShowNextTutorial() const;

    Engine::Ref<Talvek::Tutorial::TalvekTutorial> nextTutorial;
    float nextTutorialDelay = -1;
    float inactivityTime = 0;
    Engine::Subscriptions subscriptions;
};

} // namespace Zelto
