/*
 * Drives the on-screen keyboard as a player would, with touches, typed characters and key presses,
 * and reads the outcome from the static functions of VKeyboard, from the label it writes to and
 * from a diary of events. The fixture builds a label and one keyboard, opens it on the lower
 * letters without a slide and notes each submitted text. Single tests cover layouts, limits,
 * slides, standards and the computer's own keys. The parameterised part at the end presses a key,
 * lets something come between, releases it and compares the text that is left.
 */
#include "framework/ui/keyboard/VKeyboard.h"

#include "engine/ui/controls/TextInput.h"
#include "framework/ui/keyboard/VKeyboardInputNavigation.h"
#include "framework/ui/navigation/PopupView.h"
#include "game/scenes/keyboard/Keyboard.h"
#include "tests/framework/ui/Stage.h"

namespace Talvek::VKeyboard {
namespace {

using namespace Engine;
using enum VKeyboardLayoutType;
using enum VKeyboardState;

struct VKeyboardTest : Testing::EngineTest {
    // The members below are built before this body runs, so SetStandard and Open already find a
    // keyboard to work on.
    VKeyboardTest() {
        // The standard belongs to the process, and a test may have changed it.
        VKeyboard::SetStandard(VKeyboardStandard::Qwerty);
        VKeyboard::Open(field, LowerLetter, false);
        Frames();
        VKeyboard::OnSubmit.Connect(diary, [this](const std::string& text) { diary.Note("submit:" + text); });
    }

    // Searches the layout that is showing now, so a key of another layout can be named only after
    // the switch to it.
    [[nodiscard]] SceneObject& KeyNamed(std::string_view name) const {
        return *Ref<SceneObject>(keyboard.GetCurrentLayout()->Object().Find(name));
    }

    void TapKeys(std::initializer_list<std::string_view> names) const {
        // Each name is looked up just before its tap, which lets one list walk through several
        // layouts: the tap on "123" brings up the layout in which "2" is then found.
        for (const std::string_view name : names) {
            Tap(KeyNamed(name));
        }
    }

    // Calls `meanwhile` with the finger still down, so its checks see what the hold did and not
    // what the release does. The point is worked out once, so press and release meet the same spot
    // whatever the layout does in between.
    void Hold(std::string_view name, const Action& meanwhile) const {
        const Vec2 point = KeyNamed(name).Transform().WorldRect().Center();
        Input::QueueTouch(0, TouchPhase::Began, point);
        Wait(0.7F);
        meanwhile();
        Input::QueueTouch(0, TouchPhase::Ended, point);
        Frames();
    }

    // Throws std::bad_optional_access when there is no keyboard, because OutputString then holds
    // no value.
    static std::string Typed() { return VKeyboard::OutputString().value(); }

    Testing::Diary diary;
    Label& field = Spawn<Label>();
    VKeyboard& keyboard = Instantiate(Zelto::Keyboard<VKeyboardEventHandler>()).Require<VKeyboard>();
};

TEST_F(VKeyboardTest, TouchesTypeAcrossTheLayouts) {
    // Submit and Erase come first, on an empty text, and leave no note. The rest types R, 2, -, é,
    // a space and x; the second Erase takes the x away and d follows, which gives "R2-é d".
    TapKeys({"Submit", "Erase", "ToUpperLetters", "R", "123", "2", "-", "éà", "é", "abc", "Space", "x", "Erase", "d"});
    EXPECT_EQ(diary.Take(), "");
    TapKeys({"Submit"});
    EXPECT_EQ(diary.Take(), "submit:R2-é d");
    // The bar is the caret, which the label shows and the submitted text lacks. Submitting neither
    // empties the label nor closes the keyboard.
    EXPECT_EQ(field.PlainText(), "R2-é d|");
    EXPECT_EQ(VKeyboard::State(), Opened);
}

TEST_F(VKeyboardTest, AHeldLetterShowsItsPreviewAndAHeldEraseClears) {
    const auto preview = KeyNamed("a").Require<VKey>().highlightObject;
    Hold("a", [&] {
        EXPECT_TRUE(preview->IsActiveSelf());
        // A letter is typed on release: nothing is there during the hold, and the "a" of "abc"
        // below comes from the end of it.
        EXPECT_EQ(Typed(), "");
    });
    EXPECT_FALSE(preview->IsActiveSelf());
    TapKeys({"b", "c"});
    EXPECT_EQ(Typed(), "abc");
    // Erase does not wait for the release, so all three letters are gone while the finger is still
    // down.
    Hold("Erase", [] { EXPECT_EQ(Typed(), ""); });
}

TEST_F(VKeyboardTest, EditsKeepToTheLimitAndToWholeCharacters) {
    VKeyboard::OnValueChanged.Connect(diary, [this](const std::string& text) { diary.Note("[" + text + "]"); });
    keyboard.maxChars = 5;
    // There is nothing to erase yet, so no change is reported and the diary starts with [ABCD].
    keyboard.Erase();
    keyboard.Write("ABCD");
    // One place of the five is left, so E goes in and F is dropped.
    keyboard.Write("EF");
    keyboard.Clear();
    keyboard.Write("é🦒");
    // Removes the whole giraffe, four bytes in UTF-8, and leaves the é as it was.
    keyboard.Erase();
    EXPECT_EQ(diary.Take(), "[ABCD] [ABCDE] [] [é🦒] [é]");
}

TEST_F(VKeyboardTest, TheTextIsNeverReadAsMarkupAndTheCaretNeverBecomesText) {
    const std::string awkward = "<b>{0}</noparse>";
    keyboard.Write(awkward);
    // Opening again on the same label reads its text back in, and neither the caret nor anything
    // that guards the markup may come along.
    VKeyboard::Open(field, LowerLetter, false);
    EXPECT_EQ(Typed(), awkward);
    EXPECT_EQ(field.PlainText(), awkward + "|");

    // The caret blinks through the label's markup, so Text() differs 0.3 seconds later although
    // nothing was typed.
    Wait(0.3F);
    const std::string caretOn = field.Text();
    EXPECT_THAT(caretOn, testing::HasSubstr("#AAAAAA"));
    Wait(0.3F);
    EXPECT_NE(field.Text(), caretOn);

    VKeyboard::Close(false);
    EXPECT_EQ(field.PlainText(), awkward);
    field.SetText("TOKYO");
    VKeyboard::Open(field, LowerLetter, false);
    EXPECT_EQ(Typed(), "TOKYO");
    // Without a label the keyboard starts empty and shows its own output panel, and the label it
    // leaves keeps its text without a caret.
    VKeyboard::Open({}, LowerLetter, false);
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(field.PlainText(), "TOKYO");
    EXPECT_TRUE(keyboard.defaultOutputPanel->IsActiveSelf());
}

TEST_F(VKeyboardTest, ASlideEndsInTheStateThatWasAskedForLast) {
    diary.Watch(VKeyboard::OnOpened, "opened");
    diary.Watch(VKeyboard::OnClosed, "closed");
    const Rect resting = keyboard.content->Transform().WorldRect();
    VKeyboard::Close(true);
    // The slide is still under way, so the Open below turns it round. No "closed" is noted, and
    // two requests give a single "opened".
    Wait(0.15F);
    EXPECT_EQ(VKeyboard::State(), Closing);
    VKeyboard::Open(field, LowerLetter, true);
    VKeyboard::Open(field, LowerLetter, true);
    Wait(1);
    EXPECT_EQ(diary.Take(), "opened");
    EXPECT_EQ(keyboard.content->Transform().WorldRect(), resting);

    VKeyboard::Close(true);
    VKeyboard::Close(true);
    Wait(1);
    EXPECT_EQ(diary.Take(), "closed");
    EXPECT_FALSE(keyboard.canvas->IsEnabled());
}

TEST_F(VKeyboardTest, AChangeOfStandardKeepsTheLayoutType) {
    keyboard.SwitchLayout(UpperLetter);
    keyboard.SwitchLayout(CustomType1);
    // Both places are taken under QWERTY, before the names move. The first key is then A under
    // AZERTY, and the sixth, tapped 30 units to the left of its old centre, is Z under QWERTZ.
    // Capitals in "AZ" show that the upper letters outlast both changes.
    const Vec2 sixthKey = KeyNamed("Y").Transform().WorldRect().Center();
    const Vec2 firstKey = KeyNamed("Q").Transform().WorldRect().Center();
    VKeyboard::SetStandard(VKeyboardStandard::Azerty);
    Tap(firstKey);
    VKeyboard::SetStandard(VKeyboardStandard::Qwertz);
    Tap(sixthKey - Vec2(30, 0));
    EXPECT_EQ(Typed(), "AZ");
}

TEST_F(VKeyboardTest, TheComputersKeyboardPressesKeysWhateverTheLayout) {
    // Ç arrives as ç and ō as o, 7 is typed from the letter layout, and ~ has no effect. Backspace
    // then removes the x.
    Type("Ça 7ō~x");
    Press(Key::Backspace);
    Press(Key::Return);
    EXPECT_EQ(diary.Take(), "submit:ça 7o");
    Type("Q");
    EXPECT_EQ(Typed(), "ça 7oQ");
    EXPECT_EQ(keyboard.GetCurrentLayout()->LayoutData().Type, LowerLetter);
}

TEST_F(VKeyboardTest, TypingStopsWhileTheKeyboardIsCoveredClosedOrOutOfFocus) {
    // A solid canvas over the keyboard keeps both the "a" and the Escape from it; otherwise the
    // state would no longer be Opened.
    SceneObject& cover = Instantiate([](SceneObject& root) {
        Testing::Solid(root).Add<Canvas>(30);
        root.Add<GraphicRaycaster>();
    });
    Type("a");
    Press(Key::Escape);
    cover.Destroy();
    EXPECT_EQ(VKeyboard::State(), Opened);

    auto& input = Spawn<TextInput>([](TextInput& made) { made.label = made.Object().Add<Label>(); });
    // Characters pass the keyboard by while a text input has the focus, and reach it again after
    // Unfocus.
    input.Focus();
    Type("b");
    input.Unfocus();
    Type("c");
    VKeyboard::Close(false);
    Type("d");
    EXPECT_EQ(Typed(), "c");
}

TEST_F(VKeyboardTest, ArrowKeysMoveASelectionThatFollowsTheLayout) {
    const auto& navigation = keyboard.Object().Require<VKeyboardInputNavigation>();
    const auto after = [&](std::initializer_list<Key> keys) {
        std::ranges::for_each(keys, Press);
        return navigation.CurrentKey()->Object().Name();
    };
    VKeyboard::Open(field, LowerLetter, false);
    EXPECT_EQ(after({Key::Left, Key::Up}), "q");
    // Down goes from q to a, Left stays at the edge of the row, and two steps right reach d, which
    // Space types. A wrap at the edge would end on another key.
    EXPECT_EQ(after({Key::Down, Key::Left, Key::Right, Key::Right, Key::Space}), "d");
    keyboard.SwitchLayout(UpperLetter);
    EXPECT_EQ(after({Key::Space}), "D");
    EXPECT_EQ(after({Key::Down}), "X");
    keyboard.SwitchLayout(LowerLetter);
    // The lower letters come back with d and not with x, so the step from D to X among the
    // capitals is not carried over.
    EXPECT_EQ(after({Key::Escape}), "d");
    EXPECT_EQ(Typed(), "dD");
    EXPECT_EQ(VKeyboard::State(), Closing);
}

/// What holds a key down.
enum class Hand { SpaceBar, Backspace, Finger };

/// What comes between the press of a key and its release. `LatePopup` comes in the frame before the release.
enum class Meanwhile { Nothing, Popup, LatePopup, Cover, Escape, Close, Reopen };

struct HeldKey {
    const char* name;
    Hand hand;
    /// The space bar holds the selected key, "w", and Backspace the erase key.
    std::string_view key;
    Meanwhile meanwhile;
    // The text expected at the end, where each case starts from "abc".
    const char* typed;

    // GoogleTest finds this by the argument's type and prints the name in place of the bytes of
    // the struct.
    friend void PrintTo(const HeldKey& each, std::ostream* out) { *out << each.name; }
};

struct VKeyboardHeldKeyTest : VKeyboardTest, testing::WithParamInterface<HeldKey> {
    [[nodiscard]] VKey& Target() const { return KeyNamed(GetParam().key).Require<VKey>(); }

    void Move(bool down) const {
        if (GetParam().hand == Hand::Finger) {
            Input::QueueTouch(0, down ? TouchPhase::Began : TouchPhase::Ended,
                              Target().Transform().WorldRect().Center());
        } else {
            Input::QueueKey(GetParam().hand == Hand::SpaceBar ? Key::Space : Key::Backspace, down);
        }
        Frames();
    }

    // Popup and LatePopup do the same here; the test body decides when this is called.
    void Meddle() {
        switch (GetParam().meanwhile) {
        case Meanwhile::Nothing:
            return;
        case Meanwhile::Popup:
        case Meanwhile::LatePopup:
            return Spawn<Navigation::PopupView>().Show();
        case Meanwhile::Cover:
            // As a tutorial or an advertisement would.
            Instantiate([](SceneObject& root) {
                Testing::Solid(root).Add<Canvas>(30);
                root.Add<GraphicRaycaster>();
            });
            return;
        case Meanwhile::Escape:
            return Press(Key::Escape);
        case Meanwhile::Close:
            // As when the answer is taken and the question ends.
            return VKeyboard::Close(false);
        case Meanwhile::Reopen:
            // As after a wrong answer: the same layout again.
            return VKeyboard::Open(field, LowerLetter, false);
        }
    }
};

TEST_P(VKeyboardHeldKeyTest, AKeyActsOnlyWhileNothingHasComeBetweenItsPressAndItsRelease) {
    keyboard.Write("abc");
    // Moves the selection to "w", the key that the space bar presses.
    Press(Key::Right);
    // Taken before the press, so that the same key can be examined after whatever Meddle does to
    // the layout.
    VKey& key = Target();
    const bool late = GetParam().meanwhile == Meanwhile::LatePopup;
    Move(true);
    if (!late) {
        Meddle();
    }
    // Long enough for a held Erase to clear. The press itself turns "abc" into "ab" and the long
    // press empties it, so an early interruption leaves "ab". A letter waits for its release and
    // is lost altogether.
    Wait(VKey::LongPressTimeThreshold + 0.1F);
    if (late) {
        Meddle();
    }
    Move(false);
    // Leaves time for slides, and for any late action to show in the text.
    Wait(1);
    EXPECT_EQ(Typed(), GetParam().typed);
    EXPECT_FALSE(key.IsDown());
    EXPECT_FALSE(key.highlightObject && key.highlightObject->IsActiveSelf());
}

// The first field of each case becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , VKeyboardHeldKeyTest,
    testing::Values(HeldKey{"SpaceBar", Hand::SpaceBar, "w", Meanwhile::Nothing, "abcw"},
                    HeldKey{"SpaceBarThenPopup", Hand::SpaceBar, "w", Meanwhile::Popup, "abc"},
                    HeldKey{"SpaceBarThenLatePopup", Hand::SpaceBar, "w", Meanwhile::LatePopup, "abc"},
                    HeldKey{"SpaceBarThenEscape", Hand::SpaceBar, "w", Meanwhile::Escape, "abc"},
                    HeldKey{"SpaceBarThenClose", Hand::SpaceBar, "w", Meanwhile::Close, "abc"},
                    HeldKey{"SpaceBarThenReopen", Hand::SpaceBar, "w", Meanwhile::Reopen, "abc"},
                    HeldKey{"Backspace", Hand::Backspace, "Erase", Meanwhile::Nothing, ""},
                    HeldKey{"BackspaceThenPopup", Hand::Backspace, "Erase", Meanwhile::Popup, "ab"},
                    HeldKey{"BackspaceThenCover", Hand::Backspace, "Erase", Meanwhile::Cover, "ab"},
                    HeldKey{"BackspaceThenEscape", Hand::Backspace, "Erase", Meanwhile::Escape, "ab"},
                    HeldKey{"BackspaceThenClose", Hand::Backspace, "Erase", Meanwhile::Close, "ab"},
                    HeldKey{"BackspaceThenReopen", Hand::Backspace, "Erase", Meanwhile::Reopen, "ab"},
                    HeldKey{"Finger", Hand::Finger, "e", Meanwhile::Nothing, "abce"},
                    HeldKey{"FingerThenPopup", Hand::Finger, "e", Meanwhile::Popup, "abc"},
                    HeldKey{"FingerThenLatePopup", Hand::Finger, "e", Meanwhile::LatePopup, "abc"},
                    HeldKey{"FingerThenClose", Hand::Finger, "e", Meanwhile::Close, "abc"},
                    HeldKey{"FingerOnEraseThenCover", Hand::Finger, "Erase", Meanwhile::Cover, "ab"}),
    [](const auto& each) { return std::string(each.param.name); });

TEST_F(VKeyboardTest, ThereIsOneKeyboardOrNone) {
    // The second keyboard is refused with a log entry, and it does not take over when the first is
    // destroyed.
    Instantiate(Zelto::Keyboard<VKeyboardEventHandler>());
    EXPECT_EQ(log.Take("several keyboards"), 1);
    EXPECT_EQ(VKeyboard::Instance().Get(), &keyboard);

    keyboard.Object().Destroy();
    VKeyboard::Open(field, LowerLetter, true);
    EXPECT_EQ(log.Take("there is no instance of VKeyboard"), 1);
    EXPECT_EQ(VKeyboard::OutputString(), std::nullopt);
}

} // namespace
} // namespace Talvek::VKeyboard
