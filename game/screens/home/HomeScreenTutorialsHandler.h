#pragma once

#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/effects/Transition.h"
#include "game/screens/home/tabs/TabAnimations.h"
#include "game/screens/home/tabs/TabItem.h"
#include "game/screens/tutorials/TalvekTutorial.h"

namespace Zelto {

/// Aims the home screen's tutorials at their cells and tabs, and tells the start queue when none is in the way.
class HomeScreenTutorialsHandler : public Engine::Component {
public:
    /// Calls back once, when the list has loaded and no tutorial is starting or showing.
    void HandleTutorials(Engine::Action callback);
    void CheckTutorials();
    /// A player who has found a tab needs no tutorial for it.
    void OnTabSelected(const TabItem& tab) const;
    void OnQuizRecapsContainerLoaded();

    /// Holds the tutorials, and stays inactive until the list has loaded.
    Engine::Ref<Engine::SceneObject> tutorialsGO;
    Engine::Ref<Engine::RecyclingList> scroller;
    /// These two point at the first and the second cell.
    Engine::Ref<Talvek::Tutorial::TalvekTutorial> selectTutorial;
    Engine::Ref<Talvek::Tutorial::TalvekTutorial> level2Tutorial;

    /// A tutorial that presents the tab of a world.
    struct TabTutorial {
        Engine::Ref<Talvek::Tutorial::TalvekTutorial> tutorial;
        Engine::Ref<TabAnimations> tabAnimations;
        /// Its object is inactive until the tutorial shows.
        Engine::Ref<Engine::Transition> highlightTransition;
    };

    TabTutorial premiumTutorial;
    TabTutorial celebTutorial;
    TabTutorial geniusTutorial;

private:
    void OnCreate() override;

    void Animate(const TabTutorial& tab);
    void Pulse(const TabTutorial& tab);
    void AimAtCell(Talvek::Tutorial::TalvekTutorial& tutorial, int cellIndex);
    void EndCellTutorials(const std::string& worldId) const;

    Engine::Action handleTutorialCallback;
};

} // namespace Zelto
