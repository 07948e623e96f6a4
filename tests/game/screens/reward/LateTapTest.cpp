#include "engine/scene/Time.h"
#include "engine/system/device/Screen.h"
#include "tests/game/screens/reward/RewardTest.h"

namespace Zelto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::WithQuestions;

/// How long after a smiley, or after a right answer, a player taps what the panel had or has, and whether that tap
/// reaches what has come by itself in the meantime.
struct LateTap {
    friend void PrintTo(const LateTap& tap, std::ostream* out) {
        *out << tap.seconds << " s, " << (tap.acts ? "acts" : "refused");
    }

    double seconds;
    bool acts;
};

/// A smiley closes the panel by itself, and then the next question, a popup or a screen comes where its Continue was.
/// The panel too comes by itself, a second after the answer, over what the player was tapping.
class LateTapTest : public Testing::RewardTest, public testing::WithParamInterface<LateTap> {
public:
    /// Rates the first question, and taps the place of Continue a while later. Gives the letters that hints had
    /// revealed before that tap.
    int RateAndTapContinueLate() {
        OpenFirstQuestion();
        Solve();
        const Engine::Vec2 continuePlace =
            Engine::Screen::ToWindow(Tools::Sight().Find("Continue")->Transform().WorldRect().Center());
        driver->Tap("Smiley 4");
        driver->Wait(GetParam().seconds);
        const int hints = Tools::GameState::Read().hints.value_or(0);
        driver->Tap(continuePlace);
        driver->Wait(0.5);
        return hints;
    }
};

TEST_P(LateTapTest, TheNextQuestionTakesItOnlyOnceItHasBeenThereAMoment) {
    const int hints = RateAndTapContinueLate();
    ASSERT_EQ(QuestionShown(), 101);
    EXPECT_EQ(Tools::GameState::Read().hints.value_or(0) - hints, GetParam().acts ? 1 : 0);
}

TEST_P(LateTapTest, APopupThatComesInstead) {
    SetContent({WithQuestions(9, {.Id = 1}), WithQuestions(1, {.Id = 2, .UnlockStarsCount = 1})});
    RateAndTapContinueLate();
    if (GetParam().acts) {
        EXPECT_THAT(OpenPopups(), IsEmpty());
        EXPECT_EQ(QuestionShown(), 101);
    } else {
        EXPECT_THAT(OpenPopups(), ElementsAre("QuizUnlocked"));
    }
}

TEST_P(LateTapTest, AScreenThatComesInsteadTakesNoTapOnItsOwnButtonEither) {
    SetContent({WithQuestions(1, {.Id = 1})});
    SetRemote("QuizReward", 0);
    SetRemote("QuizStepPerQuestionReward", 0);
    OpenFirstQuestion();
    Solve();
    driver->Tap("Smiley 4");
    const double rated = Engine::Time::Now();
    driver->Until("[Screen] QuizCompleted");
    const Engine::Vec2 continuePlace =
        Engine::Screen::ToWindow(Tools::Sight().Find("Continue")->Transform().WorldRect().Center());
    driver->Wait(GetParam().seconds - (Engine::Time::Now() - rated));
    driver->Tap(continuePlace);
    driver->Wait(0.5);
    EXPECT_EQ(Tools::GameState::Read().screen, GetParam().acts ? "Home" : "QuizCompleted");
}

TEST_P(LateTapTest, ThePanelTakesItOnlyOnceItHasBeenThereAMomentEvenOnItsWayIn) {
    OpenFirstQuestion();
    Tools::Solve(*driver);
    driver->Wait(GetParam().seconds);
    // Where the smiley is at that moment, which may still be on its way.
    driver->Tap(Engine::Screen::ToWindow(Tools::Sight().Find("Smiley 4")->Transform().WorldRect().Center()));
    driver->Wait(1.5);
    EXPECT_EQ(StoredRating(0), GetParam().acts ? 4 : 0);
}

INSTANTIATE_TEST_SUITE_P(, LateTapTest, testing::Values(LateTap{1.2, false}, LateTap{1.5, false}, LateTap{2.2, true}),
                         [](const auto& each) { return fmt::format("{}ms", std::lround(each.param.seconds * 1000)); });

} // namespace
} // namespace Zelto
