/*
 * Walks through the quiz screen as a player would, tapping controls by name and reading the result
 * from the scene and from the reported game state. Content, finished questions and tutorials are
 * arranged around Start, then Go makes each step and checks where it led. The cases cover the
 * cells and the progress, the way back, the heading of a quiz and the first tutorial.
 */
#include "game/screens/quiz/QuizScreen.h"

#include "game/screens/widgets/bars/CircularLoadingBar.h"
#include "tests/game/screens/home/HomeTest.h"
#include "tests/support/game/AnalyticsEvents.h"
#include "tools/driver/Answers.h"
#include "tools/driver/GameState.h"

namespace Testing {
namespace {

using Tools::GameState;
using Zelto::QuizScreen;

class QuizScreenTest : public HomeTest {
public:
    void Go(std::string_view button, std::string_view screen) {
        // The half second lets the change of screen finish before it is read. The assertion is
        // fatal to this helper alone, so after a wrong screen the calling test still runs its next
        // line.
        driver->Tap(button);
        driver->Wait(0.5);
        ASSERT_EQ(GameState::Read().screen, screen);
    }

    // The cell has to exist, since the result is dereferenced; absence is checked through Sight
    // directly.
    static Engine::SceneObject& Cell(int number) { return *Tools::Sight().Find(fmt::format("Question {}", number)); }
};

TEST_F(QuizScreenTest, ShowsEachQuestionAndMarksTheCompletedOnes) {
    SetContent({WithQuestions(8, {.Id = 1})});
    Start();
    Complete("default", 0, 3);
    Go("Quiz 1", "Quiz");

    EXPECT_EQ(TextOf("Name"), "Level 1");
    EXPECT_EQ(TextOf("Progress"), "3/8");
    EXPECT_FLOAT_EQ(Tools::FindRunning<Zelto::CircularLoadingBar>()->GetProgression(), 0.375F);
    for (int number = 1; number <= 8; ++number) {
        EXPECT_EQ(Cell(number).Find("Completed")->IsActiveSelf(), number <= 3) << number;
        EXPECT_EQ(Cell(number).Find("Blur")->IsActiveSelf(), number <= 3) << number;
        EXPECT_EQ(Cell(number).Transform().Size(), Engine::Vec2(308, 308));
    }
    EXPECT_FALSE(Tools::Sight().Find("Question 9"));
}

TEST_F(QuizScreenTest, ACellOpensItsQuestionAndBackRetracesTheWay) {
    Start();
    Complete("celeb", 0, 8);
    Revisit();
    const AnalyticsEvents sent;
    sent.Watch();

    Go("Quiz 1", "Quiz");
    Go("Question 9", "Game");
    // Labels count from one and ids from zero within a quiz, so Question 9 ends in 08.
    EXPECT_EQ(GameState::Read().question, 708);
    EXPECT_EQ(sent.Named("question_display").size(), 1);
    Go("Back", "Quiz");
    EXPECT_EQ(TextOf("Progress"), "8/9");
    driver->Press(Engine::Key::Escape);
    driver->Wait(0.5);

    Go("Quiz 2", "Quiz");
    Go("Back", "Home");
    EXPECT_EQ(QuizScreen::GetLastQuizIndexVisited(), 1);
    Go("Tab default", "Home");
    EXPECT_EQ(QuizScreen::GetLastQuizIndexVisited(), 0) << "Each world remembers its own.";
}

TEST_F(QuizScreenTest, AQuizWithoutALevelGoesByItsTitleEvenWhenItIsFree) {
    Zelto::GameDataDto content = FourWorlds();
    content.WorldById["premium"].Quizzes = {WithQuestions(2, {.Id = 5, .Title = "<b>Trains", .IsPremium = true})};
    SetContent(content);
    Start();
    Go("Tab premium", "Home");
    Go("Quiz 1", "Quiz");
    EXPECT_EQ(TextOf("Name"), "<b>Trains");
    Go("Question 1", "Game");
    EXPECT_EQ(TextOf("Progress"), "Premium");
}

TEST_F(QuizScreenTest, ANewPlayerIsLedFromHomeToTheirFirstAnswer) {
    // Enough cells to overflow the view, without which the drag at the end would move nothing.
    SetContent({WithQuestions(30, {.Id = 1})});
    doneTutorials.clear();
    const auto scrolls = [this] {
        const float before = Cell(1).Transform().WorldPosition().y;
        driver->Drag({100, 340}, {100, 140});
        return Cell(1).Transform().WorldPosition().y != before;
    };
    Start();
    EXPECT_TRUE(driver->Shows("[Tutorial] selectLevel"));
    Go("Quiz 1", "Quiz");
    driver->Until("[Tutorial] selectQuestion");
    driver->Wait(0.5);
    EXPECT_FALSE(scrolls());

    Go("Question 1", "Game");
    driver->Until("[Tutorial] letterHint");
    Go("Hint", "Game");
    Tools::Solve(*driver);
    driver->Until("Reward panel");
    // With 100 coins to start and 10 for an answer, 110 shows that the hint in the tutorial cost
    // nothing.
    EXPECT_EQ(CoinsHeld(), 110);

    Go("Back", "Quiz");
    driver->Wait(2);
    EXPECT_FALSE(driver->Shows("[Tutorial] selectQuestion"));
    EXPECT_TRUE(scrolls());
}

} // namespace
} // namespace Testing
