/*
 * Checks the controls around a question: hints, the lives counter, tutorials and sharing. The
 * tests advance the game by short waits or long clock jumps and compare what is on screen with the
 * saved record, the coins and the shared folder. Prices, delays and pending tutorials are set
 * before OpenFirstQuestion starts the game.
 */
#include "game/core/GameManager.h"
#include "game/screens/answer/LettersView.h"
#include "game/screens/tutorials/TalvekTutorial.h"
#include "tests/game/screens/question/QuestionScreenTest.h"

namespace {

using namespace Engine;
using Talvek::Tutorial::TalvekTutorial;
using testing::ElementsAre;
using testing::IsEmpty;
using Zelto::GameManager;

class QuestionWidgetsTest : public Testing::QuestionScreenTest {
public:
    [[nodiscard]] static int LettersFound() {
        const auto record = GameManager::Motor().GetCurrentQuestionWithData()->QuestionPersistentData();
        // Counts in the saved record of the current question, so the letter given away at the
        // start is included along with those from hints.
        return static_cast<int>(std::ranges::count(record->LettersStatus, Zelto::LetterStatus::Found));
    }

    void TakeHints(int count) {
        for (int taken = 0; taken < count; ++taken) {
            driver->Tap("Hint");
        }
    }

    void TapALetter() {
        const auto tiles = Tools::FindRunning<Zelto::LettersView>()->letterInventoryUIAll->LetterSlots();
        // Tiles with the number 0 are passed over. At least one tile must have a higher number,
        // because the search result is used without a check.
        driver->Tap((*std::ranges::find_if(tiles, [](const auto& tile) { return tile->GetNumber() > 0; }))->Object());
    }

    [[nodiscard]] bool ShowsTutorial(std::string_view key) { return driver->Shows(fmt::format("[Tutorial] {}", key)); }
};

TEST_F(QuestionWidgetsTest, HintsAreFreeThenPaidThenLeadToTheShop) {
    SetRemote("HintLetterCost", 60);
    InEarlierRun([this] {
        OpenFirstQuestion();
        EXPECT_EQ(TextOf("Free hints"), "×3");
        EXPECT_FALSE(driver->Shows("Cost"));
        TakeHints(2);
    });
    // The free hints are counted across runs: two of the three went in the earlier run, so one is
    // left.
    OpenFirstQuestion();
    EXPECT_EQ(TextOf("Free hints"), "×1");
    TakeHints(1);
    // The given letter and three hints make four.
    EXPECT_EQ(LettersFound(), 4);
    EXPECT_EQ(CoinsHeld(), StartingCoins);
    EXPECT_TRUE(driver->Shows("Cost"));
    EXPECT_FALSE(driver->Shows("Free hints"));

    // The first of these hints costs 60 and leaves 40 coins. The second cannot be paid, so it
    // reveals nothing and opens the shop.
    TakeHints(2);
    EXPECT_EQ(LettersFound(), 5);
    EXPECT_EQ(CoinsHeld(), StartingCoins - 60);
    EXPECT_THAT(OpenPopups(), ElementsAre("Shop"));
}

TEST_F(QuestionWidgetsTest, HintsFinishAnAnswerWithASpaceWhenTypingHasCostEveryLife) {
    OpenFirstQuestion();
    driver->Tap("Type");
    for (int miss = 0; miss < 5; ++miss) {
        Tools::Miss(*driver);
    }
    Submit("red fox");
    // Even the right answer is turned away when typed without a life.
    EXPECT_THAT(OpenPopups(), ElementsAre("NoLife"));
    driver->Press(Key::Escape);

    driver->Tap("Letters");
    // Five hints complete the six letters, the first being given, and the space needs none. Hints
    // need no life, so the question can still be finished.
    TakeHints(5);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(State().completed, 1);
}

TEST_F(QuestionWidgetsTest, LivesCountDownToTheirRefillAndOfferOneOnlyWhenNoneIsLeft) {
    OpenFirstQuestion();
    EXPECT_FALSE(driver->Shows("Refill time"));
    driver->Tap("Type");
    Tools::Miss(*driver);
    // A life takes an hour to come back. After this jump about 300 seconds remain, shown as 05:00.
    // The second jump brings the total to 3600.5 seconds, just past the hour.
    driver->Clock(55 * 60 - 0.5);
    driver->Tap("Lives");
    EXPECT_EQ(TextOf("Count"), "4");
    EXPECT_EQ(TextOf("Refill time"), "05:00");
    // A tap on the counter opens nothing as long as a life is left.
    EXPECT_THAT(OpenPopups(), IsEmpty());

    driver->Clock(5 * 60 + 1);
    driver->Wait(0.1);
    EXPECT_EQ(TextOf("Count"), "5");
    EXPECT_FALSE(driver->Shows("Refill time"));

    for (int miss = 0; miss < 5; ++miss) {
        Tools::Miss(*driver);
    }
    driver->Tap("Lives");
    EXPECT_THAT(OpenPopups(), ElementsAre("NoLife"));
}

TEST_F(QuestionWidgetsTest, TutorialsComeOneByOneToAPlayerWhoIsStuck) {
    for (const char* key : {TalvekTutorial::LetterHintTutorialId, TalvekTutorial::LettersModeInativeTutorialId,
                            TalvekTutorial::SkipQuestionTutorialId}) {
        // Tutorials listed here count as already done, so these three have to be taken out before
        // the start to become due.
        std::erase(doneTutorials, key);
    }
    SetRemote("letterHintCheckTutorialDelay", 2);
    SetRemote("LettersModeInactiveTimeBeforeTuto", 1);
    SetRemote("skipQuestionInactiveTimeBeforeTuto", 1);
    OpenFirstQuestion();
    driver->Wait(1);
    TapALetter();
    driver->Wait(1);
    // Opening took half a second and the first wait one, so without a fresh start the 2 seconds
    // would be over by now. Since the letter was tapped, only one has passed.
    EXPECT_FALSE(ShowsTutorial("letterHint")) << "Moving a letter starts the wait anew.";
    driver->Tap("Picture");
    driver->Wait(2);
    EXPECT_FALSE(ShowsTutorial("letterHint")) << "It waits for the picture to shrink.";
    driver->Tap("Picture");
    driver->Wait(0.5);
    ASSERT_TRUE(ShowsTutorial("letterHint"));
    driver->Tap("Hint");

    driver->Wait(1.5);
    ASSERT_TRUE(ShowsTutorial("LettersModeInactive")) << "The next one waits for its own delay only.";
    TapALetter();
    EXPECT_FALSE(ShowsTutorial("LettersModeInactive"));

    SolveAndSeePanel();
    driver->Wait(2);
    // The delay of one second has run out, so it is the reward panel that holds the tutorial back.
    // It comes on the next question instead.
    EXPECT_FALSE(ShowsTutorial("skipQuestion")) << "None shows over the reward.";
    Continue();
    driver->Until("[Tutorial] skipQuestion");
}

TEST_F(QuestionWidgetsTest, SharesThePictureButNotItsPlaceholder) {
    auto quiz = Testing::WithQuestions(2, {.Id = 1});
    quiz.Questions[1].ImageFileName = "missing.png";
    SetContent({quiz});
    // With thumbs, Skip leads straight to the next question, so Share can be tapped right after
    // it.
    SetRemote("gameScreen_ratingPanelType", "thumbs");
    OpenFirstQuestion();
    driver->Tap("Share");
    driver->Wait(0.5);
    // remove_all counts the folder itself as well, so more than 1 means that it held at least one
    // entry. Clearing it also lets the next check start from nothing.
    EXPECT_GT(std::filesystem::remove_all(data.Path() / "shared"), 1);
    driver->Tap("Zoom");
    driver->Tap("Share picture");
    driver->Tap("Close");
    driver->Wait(0.5);
    EXPECT_GT(std::filesystem::remove_all(data.Path() / "shared"), 1);

    driver->Tap("Skip");
    driver->Tap("Share");
    driver->Wait(0.5);
    // The picture of the second question cannot be loaded, so sharing there must not even create
    // the folder.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "shared"));
    log.Take("missing.png");
}

} // namespace
