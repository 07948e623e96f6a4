/*
 * Checks the cells of the quiz list: what they say about progress or locks, what a tap on them
 * does, and how the list copes with very many quizzes or none. Progress comes from Complete(),
 * which also moves the game to the world it is given, so the cells tapped next belong to that
 * world. Cells are named from 1 and quizzes are indexed from 0.
 */
#include "tests/game/screens/home/HomeTest.h"

namespace Testing {
namespace {

using Talvek::Navigation::NavigationManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using QuizListTest = HomeTest;

TEST_F(QuizListTest, EachCellSaysHowFarThePlayerIsOrWhatOpensIt) {
    Start();
    Complete("default", 0, 3);
    Revisit();
    EXPECT_THAT(TextsOf("Quiz 1"), ElementsAre("Level 1", "3 / 3"));
    EXPECT_TRUE(Tools::Sight().Find("Quiz 1")->Find("Completed")->IsActiveSelf());
    EXPECT_THAT(TextsOf("Quiz 2"), ElementsAre("Level 2", "0 / 3"));
    // The bonus is the third cell but has no level number, so the fourth cell is level 3. The tag
    // in its title is shown and not interpreted.
    EXPECT_THAT(TextsOf("Quiz 3"), ElementsAre("Bonus", "<b>Cats", "Finish level 2 to open"));
    EXPECT_THAT(TextsOf("Quiz 4"), ElementsAre("Level 3", "0 / 3", StartsWith("5 ")));

    driver->Tap("Tab premium");
    EXPECT_THAT(TextsOf("Quiz 2"), ElementsAre("Premium", "Yachts", StartsWith("9000")));
    driver->Tap("Tab genius");
    EXPECT_THAT(TextsOf("Quiz 1"), Contains("Reach the last Classic level to open"));
    // As long as the whole world is closed, its cells do not react: no quiz opens and no notice
    // appears.
    driver->Tap("Quiz 1");
    driver->Tap("Quiz 2");
    EXPECT_TRUE(driver->Shows("[Screen] Home"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(QuizListTest, ALockedQuizSaysWhatIsMissing) {
    Start();
    // Taps a locked cell, finds the notice by its identifier, then closes it and lets it go before
    // the next tap. The assertion leaves only this lambda, so the cases after it still run.
    const auto expectNotice = [this](const char* cell, const char* identifier, const char* text) {
        driver->Tap(cell);
        const auto notice = NavigationManager::FindPopup(identifier);
        ASSERT_TRUE(notice) << text;
        EXPECT_THAT(TextsOf(notice->Object().Name()), Contains(HasSubstr(text)));
        driver->Tap("Ok");
        driver->Wait(0.5);
    };
    Complete("default", 0, 1);
    // Level 3 needs five stars and one is held, so four are missing.
    expectNotice("Quiz 4", "classicLevelLocked", "need 4 more");
    expectNotice("Quiz 3", "bonusLevelLocked", "Finish every level before it");
    Complete("celeb", 0, 1);
    // Stars count per world: celeb asks for eight and holds one, whatever was earned in default.
    expectNotice("Quiz 2", "classicLevelLocked", "need 7 more");

    // Five stars open the last level of the main world and with it the genius world. There one
    // star of four is held, so three are missing.
    Complete("default", 0, 3);
    Complete("default", 1, 2);
    Complete("genius", 0, 1);
    expectNotice("Quiz 2", "geniusLevelLocked", "need 3 more");
}

TEST_F(QuizListTest, AQuizIsBoughtOnceOrElseLeadsToTheShop) {
    Start();
    const int coins = CoinsHeld();
    driver->Tap("Tab premium");
    driver->Tap("Quiz 2");
    driver->Tap("Buy");
    // The price of 9000 cannot be paid, so buying leads to the shop and takes no coins.
    EXPECT_TRUE(NavigationManager::FindPopup("shopFromPayableQuizLocked"));
    NavigationManager::CloseAllPopups();

    driver->Tap("Quiz 1");
    driver->Tap("Buy");
    driver->Until("[Screen] Quiz");
    driver->Tap("Back");
    // The second tap opens the quiz without asking again, and the price of 10 has been taken once.
    driver->Tap("Quiz 1");
    driver->Until("[Screen] Quiz");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(CoinsHeld(), coins - 10);
}

TEST_F(QuizListTest, ALongListKeepsFewCellsAndComesBackToTheLastQuiz) {
    Zelto::GameDataDto content = FourWorlds();
    auto& quizzes = content.WorldById["default"].Quizzes = {};
    // 500 quizzes, so "Quiz 300" is the one with id 399.
    for (int id = 100; id < 600; ++id) {
        quizzes.push_back(WithQuestions(1, {.Id = id}));
    }
    content.WorldById.erase("genius");
    SetContent(content);
    Start();
    while (!driver->Shows("Quiz 300")) {
        driver->Wheel({270, 500}, -7);
    }
    // Cells are reused while scrolling, so their number follows the height of the view and not the
    // length of the list.
    EXPECT_LE(List().View().content->Children().size(), 7);

    driver->Tap("Quiz 300");
    driver->Tap("Back");
    driver->Wait(0.5);
    // Coming back from a quiz restores its place in the list, whereas a change of world, below,
    // starts again from the top.
    EXPECT_THAT(TextsOf("Quiz 300"), Contains("Level 300"));

    SwipeLeft();
    SwipeRight();
    EXPECT_EQ(List().View().Offset().y, 0);
}

TEST_F(QuizListTest, EmptyWorldsAndQuizzesAreHarmless) {
    Zelto::GameDataDto content = FourWorlds();
    // One world without quizzes, and another whose only quiz has no questions. That one shows "0 /
    // 0" and can still be opened.
    content.WorldById["premium"].Quizzes.clear();
    content.WorldById["celeb"].Quizzes = {{.Id = 7}};
    SetContent(content);
    SetContent(Zelto::DailyDataDto{});
    Start();
    EXPECT_FALSE(driver->Shows("Daily"));

    driver->Tap("Tab premium");
    Revisit();
    EXPECT_FALSE(driver->Shows("Quiz 1"));

    driver->Tap("Tab celeb");
    EXPECT_THAT(TextsOf("Quiz 1"), ElementsAre("Level 1", "0 / 0"));
    driver->Tap("Quiz 1");
    driver->Until("[Screen] Quiz");
}

} // namespace
} // namespace Testing
