#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/screens/tutorials/TalvekTutorial.h"

namespace Zelto {

/// The grid of a quiz's questions.
class QuizContainer : public Engine::Component {
public:
    /// Fills the grid with a quiz of the current world.
    void Init(int quizIndex);
    void UpdateGridLayout();
    /// Points a new player at the first question.
    void CheckTutorial();

    Engine::Template questionButtonTemplate;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Talvek::Tutorial::TalvekTutorial> selectQuestionTutorial;
    /// The cells and their gaps share its width.
    Engine::Ref<Engine::SceneObject> canvas;
    Engine::Ref<Engine::GridLayoutGroup> gridLayoutGroup;
    float maxCellWidth = 470;

private:
    Engine::Subscriptions tutorialEvents;
};

} // namespace Zelto
