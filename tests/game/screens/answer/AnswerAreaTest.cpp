#include "framework/ui/keyboard/VKeyboard.h"
#include "game/core/GameManager.h"
#include "game/screens/answer/LettersInput.h"
#include "game/screens/answer/QuestionAnswerView.h"
#include "game/screens/question/QuestionView.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Answers.h"
#include "tools/driver/GameState.h"

namespace Zelto {
namespace {

using Engine::Key;
using Talvek::VKeyboard::VKeyboard;
using enum Talvek::VKeyboard::VKeyboardState;
using Tools::GameState;

class AnswerAreaTest : public Testing::GameTest {
protected:
    /// Opens the first question of a quiz that gives no letter away.
    void Open(const std::string& answer) {
        QuizDto quiz = Testing::WithQuestions(4, {.Id = 1});
        quiz.Questions[0].Answers = {answer};
        SetContent({quiz});
        Start();
        GameManager::GameConfig().FreeHintConfig = {};
        driver->Tap("Quiz 1");
        driver->Tap("Question 1");
        driver->Until("Pool");
    }

    /// As a window has it: the press, the character and the release come one after the other.
    void SpaceBar() {
        Engine::Input::QueueKey(Key::Space, true);
        Engine::Input::QueueText(" ");
        Engine::Input::QueueKey(Key::Space, false);
        driver->Wait(0.2);
    }

    static std::string Field() { return Tools::FindRunning<LettersInput>()->inputText->PlainText(); }

    static LettersView& Letters() { return *Tools::FindRunning<QuestionAnswerView>()->lettersView; }

    static int CountMovable(const LetterInventoryUI& row) {
        return static_cast<int>(std::ranges::count_if(
            row.LetterSlots(), [](const auto& slot) { return slot->GetNumber() > 0 && !slot->IsLocked(); }));
    }
};

TEST_F(AnswerAreaTest, AWrongAnswerStaysForASecondAndAHintMeanwhileCostsNoSecondLife) {
    Open("Giraffe");
    Tools::Miss(*driver);
    const int placed = CountMovable(*Letters().letterInventoryUIAnswer);
    driver->Tap("Slot 1");
    EXPECT_EQ(CountMovable(*Letters().letterInventoryUIAnswer), placed);
    driver->Wait(1);
    EXPECT_EQ(CountMovable(*Letters().letterInventoryUIAnswer), 0);
    EXPECT_EQ(GameState::Read().lives, 4);

    Tools::Miss(*driver);
    driver->Tap("Hint");
    EXPECT_EQ(GameState::Read().lives, 3);
    Tools::Solve(*driver);
    EXPECT_EQ(GameState::Read().completed, 1);
}

TEST_F(AnswerAreaTest, TheLastHintSubmitsTheAnswerAndTheModeCannotChangeAfterIt) {
    Open("A b");
    driver->Tap("Hint");
    EXPECT_EQ(GameState::Read().completed, 0);
    driver->Tap("Hint");
    EXPECT_EQ(GameState::Read().completed, 1);

    Tools::FindRunning<QuestionAnswerView>()->ToggleKeyboard();
    EXPECT_FALSE(driver->Shows("Field"));
}

TEST_F(AnswerAreaTest, TheKeyboardStartsAfreshAfterAMissAndLeavesThePlacedLettersAlone) {
    Open("Giraffe");
    driver->Tap("Pool 1");
    driver->Tap("Type");
    Tools::Miss(*driver);
    EXPECT_EQ(VKeyboard::OutputString(), "");
    EXPECT_EQ(GameState::Read().lives, 4);

    driver->Tap("Letters");
    EXPECT_EQ(VKeyboard::State(), Talvek::VKeyboard::VKeyboardState::Closed);
    EXPECT_EQ(CountMovable(*Letters().letterInventoryUIAnswer), 1);

    driver->Tap("Type");
    Tools::Solve(*driver);
    EXPECT_EQ(GameState::Read().completed, 1);
}

TEST_F(AnswerAreaTest, TypingDoesNotLookRightBecauseTheLastAnswerWas) {
    Open("Giraffe");
    Tools::Solve(*driver);
    driver->Until("Continue");
    driver->Tap("Continue");
    driver->Tap("Type");
    driver->Type("x");

    const auto& input = *Tools::FindRunning<LettersInput>();
    EXPECT_NE(input.inputText->Color(), input.correctColor);
}

TEST_F(AnswerAreaTest, EachBackKeyDoesOneThingAndTheKeyboardComesBackWithWhatWasTyped) {
    Open("Giraffe");
    driver->Tap("Type");
    driver->Type("gi");
    driver->Press(Key::Escape);
    driver->Wait(1);
    ASSERT_EQ(GameState::Read().screen, "Game");
    EXPECT_EQ(VKeyboard::State(), Closed);
    EXPECT_EQ(Field(), "gi");

    driver->Tap("Field");
    EXPECT_EQ(VKeyboard::State(), Opened);
    EXPECT_EQ(Field(), "gi|");
    QuestionView::ShowNoLifePopup();
    driver->Wait(1);
    ASSERT_EQ(GameState::Read().popups.size(), 1U);
    driver->Press(Key::Escape);
    driver->Wait(1);
    EXPECT_TRUE(GameState::Read().popups.empty());
    EXPECT_EQ(VKeyboard::State(), Opened);

    driver->Press(Key::Escape);
    driver->Wait(1);
    driver->Tap("Type");
    driver->Type("raffe");
    EXPECT_EQ(VKeyboard::OutputString(), "giraffe");
    driver->Press(Key::Escape);
    driver->Wait(1);
    driver->Press(Key::Escape);
    driver->Wait(1);
    EXPECT_EQ(GameState::Read().screen, "Quiz");
}

TEST_F(AnswerAreaTest, TheSpaceBarTypesASpaceUntilTheArrowsSteer) {
    Open("Giraffe");
    driver->Tap("Type");
    driver->Type("gi");
    SpaceBar();
    EXPECT_EQ(VKeyboard::OutputString(), "gi ");
    driver->Press(Key::Backspace);
    driver->Press(Key::Down);
    driver->Press(Key::Right);
    SpaceBar();
    EXPECT_EQ(VKeyboard::OutputString(), "gis");
    driver->Type("x");
    SpaceBar();
    EXPECT_EQ(VKeyboard::OutputString(), "gisx ");

    driver->Press(Key::Return);
    driver->Wait(1);
    EXPECT_EQ(GameState::Read().lives, 4);
    EXPECT_EQ(GameState::Read().screen, "Game");
}

TEST_F(AnswerAreaTest, TheLongestAnswerAndItsPoolFitTheirArea) {
    Open("Hippopotamus Weightlifter");
    const Engine::Rect area = Letters().Transform().WorldRect();
    std::vector<Engine::Rect> tiles;
    for (const auto* tile : Letters().Object().GetAllInChildren<LetterSlotUI>()) {
        if (tile->IsActiveAndEnabled()) {
            const Engine::Rect rect = tile->Transform().WorldRect();
            EXPECT_TRUE(area.Contains(rect.min) && area.Contains(rect.Max())) << tile->Object().Name();
            EXPECT_FALSE(std::ranges::any_of(tiles, [&](const auto& other) { return other.Contains(rect.Center()); }));
            tiles.push_back(rect);
        }
    }
    EXPECT_EQ(tiles.size(), 48U);
    Tools::Solve(*driver);
}

} // namespace
} // namespace Zelto
