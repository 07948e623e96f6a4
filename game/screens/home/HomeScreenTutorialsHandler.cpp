/*
 * Sequences the home screen's tutorials and tells the start queue when it may go on.
 * HandleTutorials parks a callback that CheckTutorials releases once the quiz list has loaded and
 * CanShowTutorial agrees; the check is repeated after a tutorial is clicked or closed. Two
 * tutorials point at cells of the quiz list and are aimed when it loads, and three belong to world
 * tabs and are wired to their animations in OnCreate.
 */
#include "game/screens/home/HomeScreenTutorialsHandler.h"

#include <utility>

#include "game/core/GameManager.h"

namespace Zelto {
namespace {

using Talvek::Tutorial::TalvekTutorial;
using Talvek::Tutorial::TalvekTutorialCondition;

constexpr float PulseSeconds = 0.56F;

bool IsDue(const TalvekTutorial& tutorial) {
    // With no conditions at all, all_of is true, so such a tutorial is due until it is done.
    return !tutorial.IsDone() &&
           std::ranges::all_of(tutorial.tutorialConditions, &TalvekTutorialCondition::CheckCondition);
}

/// The second quiz is open, and its tutorial is switched off or has come too late.
bool IsLevel2TutorialMoot() {
    auto& questions = GameManager::QuestionManager();
    // Index 1 is the second quiz. GetQuiz comes before IsQuizUnlocked, so a world without that
    // quiz stops there.
    return questions.CurrentWorldId() == WorldIds::Default && questions.GetQuiz(1) && questions.IsQuizUnlocked(1) &&
           !TalvekTutorialCondition(Talvek::Tutorial::TalvekTutoCondition::CanDisplayLevel2).CheckCondition();
}

} // namespace

void HomeScreenTutorialsHandler::HandleTutorials(Engine::Action callback) {
    handleTutorialCallback = std::move(callback);
    CheckTutorials();
}

void HomeScreenTutorialsHandler::CheckTutorials() {
    if (tutorialsGO->IsActiveSelf() && handleTutorialCallback && TalvekTutorial::CanShowTutorial()) {
        // The member is emptied before the call, so the callback runs once even if it leads back
        // here.
        std::exchange(handleTutorialCallback, {})();
    }
}

void HomeScreenTutorialsHandler::OnTabSelected(const TabItem& tab) const {
    if (tab.Id() == WorldIds::Premium) {
        premiumTutorial.tutorial->ValidateInCache();
    } else if (tab.Id() == WorldIds::Celeb) {
        celebTutorial.tutorial->ValidateInCache();
    } else if (tab.Id() == WorldIds::Genius) {
        geniusTutorial.tutorial->ValidateInCache();
    }
}

void HomeScreenTutorialsHandler::OnQuizRecapsContainerLoaded() {
    // The tab tutorials wait for this one.
    if (!level2Tutorial->IsDone() && IsLevel2TutorialMoot()) {
        level2Tutorial->ValidateInCache();
    }
    // The list keeps no cell for a quiz that is out of view.
    if (IsDue(*selectTutorial) || IsDue(*level2Tutorial)) {
        scroller->JumpTo(0);
    }
    AimAtCell(*selectTutorial, 0);
    AimAtCell(*level2Tutorial, 1);
    // Until this is active CheckTutorials keeps the callback, so a HandleTutorials that comes
    // before the list has loaded just waits.
    tutorialsGO->SetActive(true);
    CheckTutorials();
}

void HomeScreenTutorialsHandler::OnCreate() {
    GameManager::QuestionManager().OnWorldChange.Connect(*this, &HomeScreenTutorialsHandler::EndCellTutorials);
    TalvekTutorial::OnAnyTutorialClicked.Connect(*this, &HomeScreenTutorialsHandler::CheckTutorials);
    TalvekTutorial::OnAnyTutorialClosed.Connect(*this, &HomeScreenTutorialsHandler::CheckTutorials);
    // The loop walks temporary copies, which is why the lambdas in Animate and Pulse capture the
    // tab by value.
    for (const TabTutorial& tab : {premiumTutorial, celebTutorial, geniusTutorial}) {
        Animate(tab);
    }
}

void HomeScreenTutorialsHandler::Animate(const TabTutorial& tab) {
    TalvekTutorial& tutorial = *tab.tutorial;
    Engine::Transition& highlight = *tab.highlightTransition;
    tutorial.OnTutorialShowed.Connect(highlight, [&highlight] { highlight.Object().SetActive(true); });
    tutorial.OnTutorialClicked.Connect(highlight, &Engine::Transition::PlayOut);
    tutorial.OnTutorialClosed.Connect(highlight, &Engine::Transition::PlayOut);
    tutorial.OnHandClicked.Connect(*this, [this, tab] { Pulse(tab); });
    // Closed in the middle of a pulse, the tab would stay swollen.
    tutorial.OnTutorialClosed.Connect(*tab.tabAnimations, &TabAnimations::TransitionOutImmediate);
}

void HomeScreenTutorialsHandler::Pulse(const TabTutorial& tab) {
    tab.tabAnimations->TransitionIn();
    Invoke(PulseSeconds, [tab] {
        // A tutorial closed during the pulse has already put the tab back through
        // TransitionOutImmediate.
        if (tab.tutorial->IsDisplayed()) {
            tab.tabAnimations->TransitionOut();
        }
    });
}

void HomeScreenTutorialsHandler::AimAtCell(TalvekTutorial& tutorial, int cellIndex) {
    const Engine::SceneObject* cell = scroller->CellAt(cellIndex);
    if (!cell) {
        // Without its cell the tutorial has nothing to point at, so it must not start by itself.
        tutorial.autoStart = false;
        return;
    }
    tutorial.TargetButton = cell->Require<Engine::Button>();

    Engine::ScrollView& view = scroller->View();
    const auto release = [&view] { view.vertical = true; };
    // Scrolling stops while the tutorial shows, so its cell cannot be dragged away; a click or a
    // close frees the list again.
    tutorial.OnTutorialShowed.Connect(view, [&view] { view.vertical = false; });
    tutorial.OnTutorialClosed.Connect(view, release);
    tutorial.OnTutorialClicked.Connect(view, release);
}

void HomeScreenTutorialsHandler::EndCellTutorials(const std::string& worldId) const {
    for (const auto& tutorial : {selectTutorial, level2Tutorial}) {
        // The targeted cells belong to the default world, so leaving it counts as a click on a
        // tutorial still on display.
        if (worldId != WorldIds::Default && tutorial->IsDisplayed()) {
            tutorial->TutorialClicked();
        }
    }
}

} // namespace Zelto
