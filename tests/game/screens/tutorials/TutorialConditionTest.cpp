/*
 * Checks the conditions that decide when a tutorial step may run, against world content, saved
 * progress, remote values and open popups. Content and remote values are set before Start;
 * progress and the current world change while the game runs. Conditions are asked again after a
 * change, so a test reads as a series of states.
 */
#include "game/screens/tutorials/TalvekTutorial.h"
#include "tests/game/screens/home/HomeTest.h"

namespace Testing {
namespace {

using namespace Talvek::Tutorial;
using enum TalvekTutoCondition;

using TutorialConditionTest = HomeTest;

// Builds a new condition for the question, so no answer is carried over from an earlier state. The
// key matters to kinds such as TutorialIsDone and stays empty for the others used here.
bool Holds(TalvekTutoCondition kind, const std::string& key = {}) {
    return TalvekTutorialCondition(kind, key).CheckCondition();
}

TEST_F(TutorialConditionTest, AWorldsTutorialIsAwaitedOnlyWhileTheWorldExistsAndItIsNotDone) {
    Zelto::GameDataDto content = FourWorlds();
    content.WorldById.erase("celeb");
    SetContent(content);
    Start();
    // The tutorial's key is "celebrity" while the world's id is "celeb". With that world erased
    // the tutorial is not available, yet it counts as ok although it is not done, so nothing waits
    // for it.
    TalvekTutorial::UnValidateInCache("celebrity");
    EXPECT_FALSE(Holds(IsCelebrityAvailable));
    EXPECT_TRUE(Holds(IsTutorialCelebOk));

    for (const auto& [key, isAvailable, isOk] : {std::tuple{"premium", IsPremiumAvailable, IsTutorialPremiumOk},
                                                 std::tuple{"genius", IsGeniusAvailable, IsTutorialGeniusOk}}) {
        SCOPED_TRACE(key);
        // Both tutorials count as done at first; taking one back must turn all three answers
        // round.
        EXPECT_TRUE(Holds(isAvailable) && Holds(isOk) && Holds(TutorialIsDone, key));
        EXPECT_FALSE(Holds(TutorialIsNotDone, key));
        TalvekTutorial::UnValidateInCache(key);
        EXPECT_FALSE(Holds(isOk) || Holds(TutorialIsDone, key));
        EXPECT_TRUE(Holds(TutorialIsNotDone, key));
    }
}

TEST_F(TutorialConditionTest, TheFirstStepsFollowTheProgressOfTheMainWorldOnly) {
    Start();
    // Checks the main world, then asks the same in "celeb", where neither condition may hold
    // whatever the progress. It ends on "default" again, which the next call relies on.
    const auto expect = [](bool isNew, bool isLevel2Waiting) {
        EXPECT_EQ(Holds(HasNeverCompletedQuestion), isNew);
        EXPECT_EQ(Holds(CanDisplayLevel2), isLevel2Waiting);
        Questions().ChangeWorldId("celeb");
        EXPECT_FALSE(Holds(HasNeverCompletedQuestion) || Holds(CanDisplayLevel2));
        Questions().ChangeWorldId("default");
    };
    expect(true, false);
    Complete("default", 0, 1);
    expect(false, false);
    Complete("default", 0, 2);
    expect(false, true);
    Complete("default", 1, 3);
    expect(false, false);
}

TEST_F(TutorialConditionTest, RemoteValuesAndPopupsHaveTheirSay) {
    SetRemote("defaultWorldUnlockedLevelToDisplayGeniusTuto", 3);
    SetRemote("IsTutorialLevel2Enabled", false);
    Start();
    EXPECT_TRUE(Holds(GeniusTutorialDelay)) << "The last level counts though it is locked.";
    // The same progress makes CanDisplayLevel2 hold in the test above; here the remote switch
    // alone keeps it false.
    Complete("default", 0, 2);
    EXPECT_FALSE(Holds(CanDisplayLevel2));

    EXPECT_TRUE(Holds(NoPopupDisplayed));
    driver->Tap("Settings");
    EXPECT_FALSE(Holds(NoPopupDisplayed));
}

} // namespace
} // namespace Testing
