#include "game/scenes/home/Home.h"

#include "framework/ui/widgets/input/ScreenSwipeDetector.h"
#include "game/scenes/Catalogue.h"
#include "game/scenes/home/DailyCard.h"
#include "game/scenes/home/QuizList.h"
#include "game/scenes/home/TabBar.h"
#include "game/scenes/kit/Frames.h"
#include "game/scenes/kit/Tutorials.h"
#include "game/scenes/kit/Widgets.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/home/UserStuckChecker.h"
#include "game/screens/theming/WorldWatcher.h"

namespace Zelto {
namespace {

using namespace Engine;
using Talvek::Tutorial::TalvekTutorial;
using Talvek::Tutorial::TalvekTutorialCondition;
using enum Talvek::Tutorial::TalvekTutoCondition;

constexpr const char* Level2TutorialId = "level2";
/// Longer than the start queue takes to open a popup, which then puts the tutorial off.
constexpr float TabTutorialDelay = 0.8F;

void BuildHeader(SceneObject& page) {
    SceneObject& header = Kit::Header(page);
    Kit::SettingsGear(header);
    Kit::Spacer(header);
    Kit::StarCounters(header);
    Kit::CoinCounter(header);
}

/// None leads on to the next, so a visit to the screen brings one at most.
TalvekTutorial& AddTutorial(SceneObject& holder, const std::string& key,
                            std::vector<TalvekTutorialCondition> conditions, float startDelay = 0) {
    TalvekTutorial& tutorial = Kit::Tutorial(holder, {.key = key,
                                                      .text = "homeScreen.tutorial." + key,
                                                      .conditions = std::move(conditions),
                                                      .startDelay = startDelay});
    tutorial.triggerOtherTutorialsOnEnded = false;
    return tutorial;
}

/// The tabs are presented only to a player who has reached the second level.
HomeScreenTutorialsHandler::TabTutorial AddTabTutorial(HomeScreenTutorialsHandler& handler, const TabParts& tab,
                                                       const std::string& key,
                                                       std::vector<TalvekTutorialCondition> conditions) {
    conditions.emplace_back(TutorialIsDone, Level2TutorialId);
    TalvekTutorial& tutorial = AddTutorial(*handler.tutorialsGO, key, std::move(conditions), TabTutorialDelay);
    tutorial.TargetButton = tab.button;
    tab.item.OnSelected.Connect(handler, &HomeScreenTutorialsHandler::OnTabSelected);
    return {tutorial, tab.animations, tab.highlight};
}

HomeScreenTutorialsHandler& BuildTutorials(SceneObject& root, QuizRecapsContainer& list, const TabBarParts& bar) {
    SceneObject& holder = root.AddChild("Tutorials");
    holder.SetActive(false);
    auto& handler = root.Add<HomeScreenTutorialsHandler>();
    handler.tutorialsGO = holder;
    handler.scroller = list.scroller;
    list.OnLoaded.Connect(handler, &HomeScreenTutorialsHandler::OnQuizRecapsContainerLoaded);

    // These two start at once, before the list can be scrolled away from their cells.
    handler.selectTutorial = AddTutorial(holder, TalvekTutorial::SelectLevelTutorialId, {HasNeverCompletedQuestion});
    handler.level2Tutorial = AddTutorial(holder, Level2TutorialId, {CanDisplayLevel2});
    handler.premiumTutorial =
        AddTabTutorial(handler, bar.premium, TalvekTutorial::PremiumTutorialId, {IsPremiumAvailable});
    handler.celebTutorial = AddTabTutorial(handler, bar.celeb, TalvekTutorial::CelebrityTutorialId,
                                           {IsCelebrityAvailable, IsTutorialPremiumOk});
    handler.geniusTutorial =
        AddTabTutorial(handler, bar.genius, TalvekTutorial::GeniusTutorialId,
                       {IsGeniusAvailable, IsTutorialPremiumOk, IsTutorialCelebOk, GeniusTutorialDelay});
    return handler;
}

void ConnectTabs(HomeScreen& screen, const TabBarParts& bar) {
    screen.tabs = bar.tabs;
    bar.tabs.OnReady.Connect(screen, &HomeScreen::DisplayTabCurrentWorld);
    for (TabItem* tab : bar.tabs.Object().GetAllInChildren<TabItem>()) {
        tab->OnSelected.Connect(&HomeScreen::OnTabSelected);
    }
    auto& swipes = screen.Object().Add<ScreenSwipeDetector>();
    swipes.SwipeLeft.Connect(bar.tabs, &Tabs::GoNext);
    swipes.SwipeRight.Connect(bar.tabs, &Tabs::GoPrevious);
}

/// What the checker remembers holds for one world only.
void CheckStuckInMainWorld(SceneObject& root) {
    root.Add<WorldWatcher>().OnSameWorld.Connect(root.Add<UserStuckChecker>(), &UserStuckChecker::CheckUserStuck);
}

} // namespace

void BuildHome(SceneObject& root) {
    auto& screen = root.Add<HomeScreen>();
    screen.appRatePopupData = Popups::AppRate();
    SceneObject& page = Kit::ScreenFrame(root);
    BuildHeader(page);

    // The card comes first, so that the list has its final height when it looks for the last quiz played.
    DailyWidget& daily = BuildDailyCard(page);
    QuizRecapsContainer& list = BuildQuizList(page);
    list.Transform().Stretch({.top = Theme::HeaderHeight, .bottom = TabBarHeight});
    daily.scrollerRt = list.Object();

    const TabBarParts bar = BuildTabBar(page);
    ConnectTabs(screen, bar);
    screen.homeScreenTutorialsHandler = BuildTutorials(root, list, bar);
    CheckStuckInMainWorld(root);
}

} // namespace Zelto
