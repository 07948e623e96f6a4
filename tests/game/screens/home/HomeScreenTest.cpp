/*
 * Checks how the home screen follows the current world, through its tabs, sky and swipes, and what
 * it brings up or reports on a visit. The tests act through the driver or change the question
 * manager directly, then call Revisit() where the screen should take notice. Analytics events are
 * watched only after Start(), so those of the launch stay out of the counts.
 */
#include "engine/ui/graphics/Image.h"
#include "game/screens/home/tabs/TabAnimations.h"
#include "tests/game/screens/home/HomeTest.h"
#include "tests/support/game/AnalyticsEvents.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

Engine::Gradient Sky() {
    return Tools::Sight().Find("Sky")->Require<Engine::GradientFill>().Gradient();
}

// The selected tab is the one drawn larger than its natural size, so a scale above 1 tells which
// tab the screen shows as current.
bool IsSwollen(const std::string& worldId) {
    const auto& animations = Tools::Sight().Find("Tab " + worldId)->Require<Zelto::TabAnimations>();
    return animations.target->Transform().LocalScale().x > 1;
}

TEST_F(HomeTest, TabsAndSwipesChangeTheWorldAndItsLook) {
    Start();
    const AnalyticsEvents events;
    events.Watch();
    const Engine::Gradient classicSky = Sky();
    EXPECT_TRUE(IsSwollen("default"));

    driver->Tap("Tab celeb");
    // The second tap lands on a tab that is already selected: it counts neither as another click
    // nor as another change of world.
    driver->Tap("Tab celeb");
    driver->Wait(0.5);
    EXPECT_EQ(Questions().CurrentWorldId(), "celeb");
    EXPECT_FALSE(Sky() == classicSky);
    EXPECT_TRUE(IsSwollen("celeb"));
    EXPECT_FALSE(IsSwollen("default"));
    EXPECT_THAT(events.Named("click_tab_celeb"), SizeIs(1));
    EXPECT_THAT(events.Named("change_world"), ElementsAre(Engine::ValueMap{{"id", "celeb"}}));

    // The tabs run default, premium, celeb, genius. A swipe past either end stays where it is,
    // which is why the last value of both lists is repeated.
    for (const char* expected : {"genius", "genius"}) {
        SwipeLeft();
        EXPECT_EQ(Questions().CurrentWorldId(), expected);
    }
    for (const char* expected : {"celeb", "premium", "default", "default"}) {
        SwipeRight();
        EXPECT_EQ(Questions().CurrentWorldId(), expected);
    }
    // The world is already the first one, so this drag to the right has nowhere to go. It crosses
    // the height of a card and must not open it.
    driver->Drag({100, 150}, {440, 150});
    driver->Wait(0.5);
    EXPECT_TRUE(Sky() == classicSky);
    EXPECT_TRUE(driver->Shows("[Screen] Home")) << "A swipe across a card is no tap on it.";
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(HomeTest, AWorldThatTheContentLacksHasNoTabToTapOrSwipeTo) {
    Zelto::GameDataDto content = FourWorlds();
    content.WorldById.erase("premium");
    content.WorldById.erase("genius");
    SetContent(content);
    Start();
    EXPECT_FALSE(driver->Shows("Tab premium"));

    // With premium gone, one swipe leads from default straight to celeb, and the second finds
    // nothing after it.
    SwipeLeft();
    SwipeLeft();
    EXPECT_EQ(Questions().CurrentWorldId(), "celeb");
    SwipeRight();
    EXPECT_EQ(Questions().CurrentWorldId(), "default");
}

TEST_F(HomeTest, TheTabsCatchUpWithAWorldThatChangedUnderAPopup) {
    Start();
    driver->Tap("Settings");
    Questions().ChangeWorldId("premium");
    driver->Wait(0.5);
    // While the popup is open the tabs keep their old look; they catch up once it closes.
    EXPECT_FALSE(IsSwollen("premium"));

    driver->Press(Engine::Key::Escape);
    driver->Wait(0.5);
    EXPECT_TRUE(IsSwollen("premium"));
    EXPECT_FALSE(IsSwollen("default"));
}

TEST_F(HomeTest, TheGeniusCongratulationAndTheRatingRequestComeInTurnAndOnce) {
    SetRemote("appRatePopup_minOpenQuestionCount", 3);
    Start();
    // Three stars here and two in the next quiz make five, which opens level 3, the last of the
    // main world, and so brings the congratulation. The same questions also pass the minimum of 3
    // for the rating.
    Complete("default", 0, 3);
    Complete("default", 1, 2);

    Revisit();
    EXPECT_THAT(OpenPopups(), ElementsAre("GeniusCongrats"));
    driver->Press(Engine::Key::Escape);
    // The rating request follows when the first popup has closed, without another visit.
    driver->Wait(2);
    EXPECT_THAT(OpenPopups(), ElementsAre("AppRate"));
    driver->Tap("No");

    Revisit();
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(HomeTest, AStuckPlayerIsReportedOnceForEachFurthestQuiz) {
    Start();
    const AnalyticsEvents events;
    events.Watch();
    const auto look = [](int quizIndex, int questionIndex) {
        Questions().ResumeToQuestion("default", quizIndex, questionIndex);
    };
    // Two questions seen in a quiz are not enough for a report; the third, at index 2, is. The
    // second visit after it adds nothing.
    look(0, 0);
    look(0, 1);
    Revisit();
    EXPECT_THAT(events.Named("user_stuck"), IsEmpty());

    look(0, 2);
    Revisit();
    Revisit();
    const Engine::ValueMap first{{"quizId", "1"}, {"quizIndex", "0"}, {"quizLevel", "1"}, {"maxQuizIndex", "3"}};
    EXPECT_THAT(events.Named("user_stuck"), ElementsAre(first));

    // Two stars open the quiz at index 1, which becomes the furthest one. It is reported only
    // after three of its own questions have been seen.
    Complete("default", 0, 2);
    Revisit();
    EXPECT_THAT(events.Named("user_stuck"), SizeIs(1));
    for (const int questionIndex : {0, 1, 2}) {
        look(1, questionIndex);
    }
    Revisit();
    EXPECT_THAT(events.Named("user_stuck"), SizeIs(2));
}

} // namespace
} // namespace Testing
