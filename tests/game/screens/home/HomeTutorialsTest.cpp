/*
 * Checks which tutorial the home screen shows to a new player, in what order, and what ends it.
 * The set of finished tutorials is chosen before Start(), progress is made with Complete(), and
 * Showing() then names the tutorial on display. A tutorial appears on arrival at the screen, so
 * most steps go through Revisit() or Visit().
 */
#include "engine/system/storage/Preferences.h"
#include "game/screens/tutorials/TalvekTutorial.h"
#include "tests/game/screens/home/HomeTest.h"

namespace Testing {
namespace {

using Talvek::Tutorial::TalvekTutorial;

/// A new player, in a main world that is long enough to scroll and to have its genius tutorial.
class HomeTutorialsTest : public HomeTest {
public:
    HomeTutorialsTest() {
        // Only this one counts as done; a test that wants another starting point assigns the whole
        // set anew before Start().
        doneTutorials = {TalvekTutorial::SelectQuestionTutorialId};
        Zelto::GameDataDto content = FourWorlds();
        // Ten more quizzes, for 14 in all. They need 20 to 29 stars, more than these tests earn,
        // so they stay locked and only make the list longer.
        for (int id = 20; id < 30; ++id) {
            content.WorldById["default"].Quizzes.push_back(WithQuestions(1, {.Id = id, .UnlockStarsCount = id}));
        }
        SetContent(content);
    }

    /// The key of the tutorial that shows, or nothing.
    static std::string Showing() {
        const auto& all = TalvekTutorial::Tutorials();
        const auto found = std::ranges::find_if(all, [](const auto& each) { return each->IsDisplayed(); });
        return found == all.end() ? "" : (*found)->key;
    }

    void Dismiss() {
        driver->Wait(1.1);
        driver->Tap({270, 30});
        driver->Wait(2);
    }

    // Enters a quiz and comes back by its button, which counts as a new arrival at the home
    // screen.
    void Visit(std::string_view cell) {
        driver->Tap(cell);
        driver->Until("[Screen] Quiz");
        driver->Tap("Back");
        driver->Wait(2);
    }
};

TEST_F(HomeTutorialsTest, ANewPlayerIsLedToTheFirstQuizAndLaterToOneThingEachVisit) {
    Start();
    EXPECT_EQ(Showing(), "selectLevel");
    Visit("Quiz 1");
    EXPECT_EQ(Showing(), "");

    // One star leaves level 2 locked, so there is nothing to present. The second star, below,
    // opens it.
    Complete("default", 0, 1);
    Revisit();
    EXPECT_EQ(Showing(), "");

    Complete("default", 0, 2);
    Revisit();
    EXPECT_EQ(Showing(), "level2");
    Visit("Quiz 2");
    EXPECT_EQ(Showing(), "premium");
    driver->Tap("Tab premium");
    driver->Wait(3);
    EXPECT_EQ(Questions().CurrentWorldId(), "premium");

    // Each visit presents one tab at most, and nothing shows until the next visit. The last round
    // finds nothing left to present, and its Dismiss() is then only a tap.
    for (const char* expected : {"celebrity", "genius", ""}) {
        EXPECT_EQ(Showing(), "");
        Revisit();
        EXPECT_EQ(Showing(), expected);
        Dismiss();
    }
}

TEST_F(HomeTutorialsTest, TheTabsArePresentedToAPlayerWhoFinishedTheSecondLevelInOneGo) {
    doneTutorials = {TalvekTutorial::SelectLevelTutorialId};
    Start();
    // Both quizzes are finished before the screen is shown again, so the level 2 tutorial has lost
    // its purpose and the tabs come first.
    Complete("default", 0, 2);
    Complete("default", 1, 3);
    Revisit();
    EXPECT_EQ(Showing(), "premium");
}

TEST_F(HomeTutorialsTest, ATabThatThePlayerHasFoundIsNotPresented) {
    doneTutorials = {TalvekTutorial::SelectLevelTutorialId, "level2", TalvekTutorial::GeniusTutorialId};
    Start();
    // Two swipes reach premium and then celeb, so both count as found. The genius tutorial is
    // marked as done above, which leaves none to show.
    SwipeLeft();
    SwipeLeft();
    driver->Wait(2);
    EXPECT_EQ(Showing(), "");
    Revisit();
    EXPECT_EQ(Showing(), "");
}

TEST_F(HomeTutorialsTest, TheListScrollsAgainHoweverATutorialEnds) {
    Start();
    // While the tutorial shows, the list must not move under the hand that points at a cell.
    driver->Drag({270, 330}, {270, 100});
    EXPECT_EQ(List().View().Offset().y, 0);
    Dismiss();
    EXPECT_TRUE(ListScrolls());

    Complete("default", 0, 2);
    // Makes the list want to open at index 8, where "Quiz 2" would be out of sight.
    Engine::Preferences::SetInt("__world_default_lastQuizIndexVisitedKey__", 8);
    Revisit();
    EXPECT_EQ(Showing(), "level2");
    EXPECT_TRUE(driver->Shows("Quiz 2")) << "The list comes back to the cell that the hand points at.";
    // Leaving the world ends the tutorial without a tap on it. The list must be released in this
    // case too.
    SwipeLeft();
    EXPECT_EQ(Showing(), "");
    SwipeRight();
    EXPECT_TRUE(ListScrolls());
}

} // namespace
} // namespace Testing
