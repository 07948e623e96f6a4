/*
 * Sizes the cells, replaces the old ones with a button per question, and then hands the first
 * button found to the tutorial. That order matters, as the tutorial needs a filled grid to have a
 * target.
 */
#include "game/screens/quiz/QuizContainer.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/screens/quiz/QuestionButton.h"

namespace Zelto {

void QuizContainer::Init(int quizIndex) {
    UpdateGridLayout();
    for (Engine::SceneObject* cell : container->Children()) {
        cell->Destroy();
    }
    QuestionManager& questions = GameManager::QuestionManager();
    // The quiz's length isn't asked for: the first index without a question ends the loop.
    for (int i = 0; const auto question = questions.GetQuestionWithData(questions.CurrentWorldId(), quizIndex, i);
         ++i) {
        Engine::Instantiate(questionButtonTemplate, *container).Require<QuestionButton>().Setup(question);
    }
    CheckTutorial();
}

void QuizContainer::UpdateGridLayout() {
    const auto columns = static_cast<float>(gridLayoutGroup->Columns());
    // Counts a gap on both outer sides too: 1000 wide with 3 columns and gaps of 25 leaves 900, so
    // cells of 300.
    const float room = canvas->Transform().Size().x - gridLayoutGroup->Spacing().x * (columns + 1);
    const float side = std::min(maxCellWidth, room / columns);
    gridLayoutGroup->SetCellSize({side, side});
}

void QuizContainer::CheckTutorial() {
    auto& tutorial = *selectQuestionTutorial;
    tutorial.TargetButton = container->GetInChildren<Engine::Button>();
    if (!tutorial.TargetButton) {
        return;
    }
    // Drops the subscriptions of an earlier `Init`, so that they don't pile up. The new ones come
    // before `ShowTutorial`, to catch the event that locks scrolling.
    tutorialEvents = {};
    tutorialEvents += tutorial.OnTutorialShowed.Subscribe(this, [this] { scrollRect->vertical = false; });
    tutorialEvents += tutorial.OnTutorialClosed.Subscribe(this, [this] { scrollRect->vertical = true; });
    tutorial.ShowTutorial();
}

} // namespace Zelto
