/*
 * Plays the answer area through the driver, with taps, typed text and queued input, and reads the
 * outcome from the game state, the keyboard and the letter rows. Each test begins with Open, which
 * installs sample content, starts the game and walks to the first question. A question starts with
 * 5 lives, so an expected 4 means that one miss was charged. CancelledTouchTest reuses the fixture
 * to run one scenario over a table of held controls.
 */
#include "engine/ui/controls/Button.h"
#include "framework/ui/keyboard/VKeyboard.h"
#include "framework/ui/keyboard/VKeyboardLayout.h"
#include "game/core/GameManager.h"
#include "game/core/content/ContentReader.h"
#include "game/screens/answer/LettersInput.h"
#include "game/screens/answer/QuestionAnswerView.h"
#include "game/screens/question/QuestionView.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Answers.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Sight.h"

namespace Zelto {
namespace {

using Engine::Key;
using Engine::TouchPhase;
using Talvek::VKeyboard::VKey;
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
        // Has to happen before the quiz is opened. A letter given for free would be locked, and
        // the letter counts in the tests would no longer add up.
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

    // The text as displayed, with the caret: "gi|" while the keyboard is open and "gi" once it is
    // closed.
    static std::string Field() { return Tools::FindRunning<LettersInput>()->inputText->PlainText(); }

    static LettersView& Letters() { return *Tools::FindRunning<QuestionAnswerView>()->lettersView; }

    // Counts the tiles a player could still take back. Empty slots hold no letter, and found
    // letters and the spaces between words are locked, so a row with one found letter, a space and
    // two loose tiles counts 2.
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
    // The tile would normally return to the pool when tapped. While the verdict is showing the tap
    // does nothing, so the count stays.
    EXPECT_EQ(CountMovable(*Letters().letterInventoryUIAnswer), placed);
    driver->Wait(1);
    // Letters in their right place may remain, but they are locked and therefore not counted.
    EXPECT_EQ(CountMovable(*Letters().letterInventoryUIAnswer), 0);
    EXPECT_EQ(GameState::Read().lives, 4);

    Tools::Miss(*driver);
    driver->Tap("Hint");
    // Two misses took the lives from 5 to 3. The hint arrives while the second wrong answer still
    // fills the row, and judging that row again would have left 2.
    EXPECT_EQ(GameState::Read().lives, 3);
    Tools::Solve(*driver);
    EXPECT_EQ(GameState::Read().completed, 1);
}

TEST_F(AnswerAreaTest, TheLastHintSubmitsTheAnswerAndTheModeCannotChangeAfterIt) {
    // Two letters and a space. The space needs no hint, so the first hint leaves one gap and the
    // second fills the row.
    Open("A b");
    driver->Tap("Hint");
    EXPECT_EQ(GameState::Read().completed, 0);
    driver->Tap("Hint");
    EXPECT_EQ(GameState::Read().completed, 1);

    // Called on the view itself and not through a button, so the view has to refuse the change on
    // its own.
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
    // The typed miss cost a life, yet the tile placed from "Pool 1" before the keyboard opened is
    // still in the row.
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
    // The field took the correct colour on the question before. A single "x" is no right answer to
    // this one, so that colour must not carry over.
    EXPECT_NE(input.inputText->Color(), input.correctColor);
}

TEST_F(AnswerAreaTest, EachBackKeyDoesOneThingAndTheKeyboardComesBackWithWhatWasTyped) {
    Open("Giraffe");
    driver->Tap("Type");
    driver->Type("gi");
    driver->Press(Key::Escape);
    driver->Wait(1);
    ASSERT_EQ(GameState::Read().screen, "Game");
    // The first Escape closes only the keyboard. The question stays open and the text is kept.
    EXPECT_EQ(VKeyboard::State(), Closed);
    EXPECT_EQ(Field(), "gi");

    driver->Tap("Field");
    EXPECT_EQ(VKeyboard::State(), Opened);
    EXPECT_EQ(Field(), "gi|");
    QuestionView::ShowNoLifePopup();
    driver->Wait(1);
    ASSERT_EQ(GameState::Read().popups.size(), 1U);
    // With a popup on top, Escape closes the popup and nothing else: the keyboard that was open
    // beneath it is open again afterwards.
    driver->Press(Key::Escape);
    driver->Wait(1);
    EXPECT_TRUE(GameState::Read().popups.empty());
    EXPECT_EQ(VKeyboard::State(), Opened);

    driver->Press(Key::Escape);
    driver->Wait(1);
    driver->Tap("Type");
    // Typing goes on from the kept "gi", so five more letters complete "giraffe".
    driver->Type("raffe");
    EXPECT_EQ(VKeyboard::OutputString(), "giraffe");
    driver->Press(Key::Escape);
    driver->Wait(1);
    // With the keyboard already closed, this Escape is the one that leaves the question.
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
    // The arrows bring the selection to "s". From then on the space bar presses the selected key,
    // and "gi" becomes "gis" and not "gi ".
    driver->Press(Key::Down);
    driver->Press(Key::Right);
    SpaceBar();
    EXPECT_EQ(VKeyboard::OutputString(), "gis");
    // Typing a character ends the steering, so the next space bar is a space again.
    driver->Type("x");
    SpaceBar();
    EXPECT_EQ(VKeyboard::OutputString(), "gisx ");

    // Return submits "gisx ", a wrong answer that costs one life, and the question stays open.
    driver->Press(Key::Return);
    driver->Wait(1);
    EXPECT_EQ(GameState::Read().lives, 4);
    EXPECT_EQ(GameState::Read().screen, "Game");
}

class LongAnswerTest : public AnswerAreaTest, public testing::WithParamInterface<std::string> {};

/// The widest letter, on lines as long as the slots take, and answers of several words.
INSTANTIATE_TEST_SUITE_P(Longest, LongAnswerTest,
                         testing::Values("Hippopotamus Weightlifter", std::string(ContentReader::SlotsPerLine, 'W'),
                                         std::string(ContentReader::SlotsPerLine, 'W') + " " +
                                             std::string(ContentReader::SlotsPerLine, 'M'),
                                         "The Leaning Tower of Pisa", "Around the World in Eighty Days Again"));

TEST_P(LongAnswerTest, FitsTheAreaWithItsPoolAndShowsEachLetterWhole) {
    Open(GetParam());
    // Moves a dozen tiles into the answer, so that both the answer and the pool have filled slots
    // when they are measured.
    for (int slot = 1; slot <= 12; ++slot) {
        driver->Tap(fmt::format("Pool {}", slot));
    }
    driver->Wait(1);
    const Engine::Rect area = Letters().Transform().WorldRect();
    std::vector<Engine::Rect> tiles;
    for (const auto* tile : Letters().Object().GetAllInChildren<LetterSlotUI>()) {
        if (tile->IsActiveAndEnabled()) {
            const Engine::Rect rect = tile->Transform().WorldRect();
            EXPECT_TRUE(area.Contains(rect.min) && area.Contains(rect.Max())) << tile->Object().Name();
            // Compares the centre of each tile with the tiles before it, so neighbours may touch
            // at their edges but may not lie on top of each other.
            EXPECT_FALSE(std::ranges::any_of(tiles, [&](const auto& other) { return other.Contains(rect.Center()); }));
            EXPECT_FALSE(tile->letterVisual->letterTMP->Overflows()) << tile->Object().Name();
            tiles.push_back(rect);
        }
    }
    // Each letter needs a slot in the answer and a place in the pool. "Hippopotamus Weightlifter"
    // has 24 letters without its space, so at least 48 tiles must have been measured. This also
    // keeps the loop from passing because it found nothing.
    EXPECT_GE(tiles.size(), 2 * (GetParam().size() - std::ranges::count(GetParam(), ' ')));
    Tools::Solve(*driver);
    EXPECT_EQ(GameState::Read().completed, 1);
}

/// What holds a control down: a finger on a thing of that name, or the space bar on the selected key, or Backspace.
enum class Hold { Finger, SpaceBar, Backspace };

struct HeldControl {
    const char* name;
    Hold hold;
    /// A key of the on-screen keyboard, whose answer starts as "zebra", or a letter tile, of which one is in the
    /// answer.
    std::string_view control;
    // Whether the window loses the focus while the control is held.
    bool focusGoes;
    // Whether the release still arrives afterwards. It is false only in rows where the focus goes,
    // since otherwise the control would rightly still be held at the end.
    bool released;
    /// How many letters the answer holds after, and the lives of the question.
    std::size_t letters;
    int lives;

    // GoogleTest finds this by argument lookup and prints the row by its name instead of its
    // bytes.
    friend void PrintTo(const HeldControl& each, std::ostream* out) { *out << each.name; }
};

class CancelledTouchTest : public AnswerAreaTest, public testing::WithParamInterface<HeldControl> {
protected:
    // Decides by name alone, so "Submit" and "Erase" count as keys along with the letters.
    [[nodiscard]] static bool IsKey(std::string_view name) {
        return !name.starts_with("Pool") && !name.starts_with("Slot");
    }

    // Counts typed characters while the text field is running, and loose tiles in the answer
    // otherwise. It hides the function of the same name in the base class, which is why the call
    // below is qualified.
    [[nodiscard]] static std::size_t Letters() {
        if (Tools::FindRunning<LettersInput>()) {
            return VKeyboard::OutputString()->size();
        }
        return static_cast<std::size_t>(CountMovable(*AnswerAreaTest::Letters().letterInventoryUIAnswer));
    }

    // The control has to be on view. value() throws when there is no point at which to aim.
    [[nodiscard]] static Engine::Vec2 PointAt(std::string_view name) {
        const Tools::Sight sight;
        return sight.AimAt(*sight.Find(name)).point.value();
    }

    /// Whether the control looks or counts as held.
    [[nodiscard]] bool IsHeld() const {
        if (!IsKey(GetParam().control)) {
            const auto* slot = Tools::Sight().Find(GetParam().control);
            return slot->Require<Engine::Button>().CurrentState() == Engine::Button::State::Pressed;
        }
        const auto keys = VKeyboard::Instance()->GetCurrentLayout()->Object().GetAllInChildren<VKey>();
        // Looks at the whole layout and not only at the key under test, so a highlight left on
        // another key is noticed too. Not every key has a highlight object.
        return std::ranges::any_of(keys, [](const VKey* key) {
            return key->IsDown() || (key->highlightObject && key->highlightObject->IsActiveSelf());
        });
    }

    // Sends the press or the release. Both use touch 0, which makes them one gesture, and the two
    // keyboard cases ignore the point.
    void Move(bool down, Engine::Vec2 point) const {
        switch (GetParam().hold) {
        case Hold::Finger:
            return Engine::Input::QueueTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, point);
        case Hold::SpaceBar:
            return Engine::Input::QueueKey(Key::Space, down);
        case Hold::Backspace:
            return Engine::Input::QueueKey(Key::Backspace, down);
        }
    }
};

TEST_P(CancelledTouchTest, AControlHeldWhenTheFocusGoesLetsGoWithoutActing) {
    Open("Giraffe");
    if (IsKey(GetParam().control)) {
        driver->Tap("Type");
        driver->Type("zebra");
        // The space bar presses the selected key, "w", once an arrow has moved the selection.
        driver->Press(Key::Right);
    } else {
        // Puts one tile in the answer: "Slot 1" then has something to hold, and "Pool 2" is still
        // waiting in the pool.
        driver->Tap("Pool 1");
    }
    // Found once, before the press, so that the release lands on the same spot even if the layout
    // has changed.
    const Engine::Vec2 point = PointAt(GetParam().control);
    Move(true, point);
    // Lets the press register before the focus goes, but is too short for a long press.
    driver->Wait(0.2);
    if (GetParam().focusGoes) {
        driver->SetFocus(false);
    }
    // Long enough for a long press, which Backspace and the erase key make a clear.
    driver->Wait(1);
    if (GetParam().released) {
        Move(false, point);
        // Long enough for the verdict of a typed answer.
        driver->Wait(2);
    }
    EXPECT_EQ(Letters(), GetParam().letters);
    EXPECT_EQ(GameState::Read().lives, GetParam().lives);
    EXPECT_FALSE(IsHeld());
}

// The counts start from the 5 letters of "zebra" or from one placed tile. A completed "e" gives 6
// and a cancelled one 5. Erasing acts on the press, so losing the focus leaves 4, while holding on
// clears the field to 0. A completed "Submit" is a wrong answer: the field is emptied and the
// lives drop to 4. A completed "Pool 2" makes 2 tiles, and a completed "Slot 1" sends its tile
// back and leaves 0.
INSTANTIATE_TEST_SUITE_P(
    , CancelledTouchTest,
    testing::Values(HeldControl{"Key", Hold::Finger, "e", false, true, 6, 5},
                    HeldControl{"KeyThenFocus", Hold::Finger, "e", true, true, 5, 5},
                    HeldControl{"KeyThenFocusUnreleased", Hold::Finger, "e", true, false, 5, 5},
                    HeldControl{"Check", Hold::Finger, "Submit", false, true, 0, 4},
                    HeldControl{"CheckThenFocus", Hold::Finger, "Submit", true, true, 5, 5},
                    HeldControl{"CheckThenFocusUnreleased", Hold::Finger, "Submit", true, false, 5, 5},
                    HeldControl{"EraseKey", Hold::Finger, "Erase", false, true, 0, 5},
                    HeldControl{"EraseKeyThenFocus", Hold::Finger, "Erase", true, true, 4, 5},
                    HeldControl{"SpaceBar", Hold::SpaceBar, "w", false, true, 6, 5},
                    HeldControl{"SpaceBarThenFocus", Hold::SpaceBar, "w", true, true, 5, 5},
                    HeldControl{"Backspace", Hold::Backspace, "Erase", false, true, 0, 5},
                    HeldControl{"BackspaceThenFocus", Hold::Backspace, "Erase", true, true, 4, 5},
                    HeldControl{"BackspaceThenFocusUnreleased", Hold::Backspace, "Erase", true, false, 4, 5},
                    HeldControl{"PoolTile", Hold::Finger, "Pool 2", false, true, 2, 5},
                    HeldControl{"PoolTileThenFocus", Hold::Finger, "Pool 2", true, true, 1, 5},
                    HeldControl{"PoolTileThenFocusUnreleased", Hold::Finger, "Pool 2", true, false, 1, 5},
                    HeldControl{"AnswerTile", Hold::Finger, "Slot 1", false, true, 0, 5},
                    HeldControl{"AnswerTileThenFocus", Hold::Finger, "Slot 1", true, true, 1, 5}),
    [](const auto& each) { return std::string(each.param.name); });

} // namespace
} // namespace Zelto
