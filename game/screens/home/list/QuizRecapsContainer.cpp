/*
 * Feeds the recycling list from a snapshot of the current world. ReloadData takes the snapshot and
 * then makes the list ask for counts, heights, templates and cells, all answered from it by index.
 * It runs at the start and on each change of world while the component is enabled.
 */
#include "game/screens/home/list/QuizRecapsContainer.h"

#include "game/core/GameManager.h"
#include "game/screens/home/list/QuizRecapView.h"
#include "game/screens/quiz/QuizScreen.h"

namespace Zelto {
namespace {

/// How much of the cell before it shows above the quiz that the list starts at.
constexpr float CellsAbove = 0.5F;

} // namespace

void QuizRecapsContainer::ReloadData() {
    auto& questions = GameManager::QuestionManager();
    const WorldPtr world = questions.CurrentWorld();
    quizzes = world->Quizzes;
    // The unlocks are worked out once per reload and share their indexes with the quizzes. A quiz
    // unlocked later still shows as locked until the next reload.
    quizUnlocks = world->GetQuizUnlocks();
    isWorldUnlocked = questions.IsWorldUnlocked(world->Id);
    scroller->Reload();
}

void QuizRecapsContainer::SetUpCell(int index, Engine::SceneObject& cell) {
    cell.Require<QuizRecapView>().Setup(quizzes[index],
                                        {.isQuizLocked = !quizUnlocks[index], .isWorldLocked = !isWorldUnlocked});
}

void QuizRecapsContainer::OnEnable() {
    worldChanged = GameManager::QuestionManager().OnWorldChange.Subscribe(this, &QuizRecapsContainer::ReloadData);
}

void QuizRecapsContainer::OnStart() {
    scroller->SetSource(*this);
    ReloadData();
    // The jump needs a filled list, and listeners of OnLoaded find it already at its starting
    // place.
    scroller->JumpTo(QuizScreen::GetLastQuizIndexVisited(), CellsAbove);
    OnLoaded.Raise();
}

// Height and template both come from this choice, so they always match. The world decides first: a
// bonus quiz in the Celeb or Genius world gets that world's template.
const QuizRecapsContainer::QuizRecapTemplate& QuizRecapsContainer::TemplateOf(int index) const {
    const std::string& worldId = GameManager::QuestionManager().CurrentWorldId();
    const Quiz& quiz = *quizzes[index];
    if (worldId == WorldIds::Celeb) {
        return quizRecapViewCelebTemplate;
    }
    if (worldId == WorldIds::Genius) {
        return quizRecapViewGeniusTemplate;
    }
    if (quiz.IsBonus) {
        return quizRecapViewBonusTemplate;
    }
    return quiz.IsClassic() ? quizRecapViewTemplate : quizRecapViewPayableTemplate;
}

} // namespace Zelto
