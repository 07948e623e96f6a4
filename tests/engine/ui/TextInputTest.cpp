/*
 * Taps and types on a scene with two input fields, then compares each field's text, label and
 * focus. The fields are built together for each test, one at the top and one at the bottom, so a
 * tap decides which one hears the keys.
 */
#include "engine/ui/controls/TextInput.h"

#include "engine/ui/graphics/Image.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

class TextInputTest : public Testing::EngineTest {
protected:
    static TextInput& Field(Vec2 anchor) {
        return Spawn<TextInput>([&](TextInput& field) {
            field.Transform().Pin(anchor, {600, 70});
            field.Object().Add<Image>().raycastTarget = true;
            field.label = field.Object().AddChild("Text").Add<Label>();
            field.placeholder = field.Object().AddChild("Placeholder");
        });
    }

    TextInput& first = Field(Anchor::Top);
    TextInput& second = Field(Anchor::Bottom);
};

TEST_F(TextInputTest, OnlyTheTappedFieldTakesTheKeys) {
    second.multiline = true;
    second.maxLength = 3;
    Tap(first.Object());
    Type("<b>😀");
    // One backspace removes the whole emoji, although it takes four bytes in UTF-8. The tags stay
    // visible as typed.
    Press(Key::Backspace);
    Press(Key::Return);
    Type("lost");
    Tap(second.Object());
    Press(Key::Return);
    // The line break already counts towards the limit of 3, so only "ab" still fits.
    Type("abc");
    Tap(Vec2(540, 960));

    EXPECT_EQ(first.label->PlainText(), "<b>");
    EXPECT_FALSE(first.placeholder->IsActiveSelf());
    EXPECT_EQ(second.Text(), "\nab");
    EXPECT_FALSE(TextInput::IsAnyFocused());
}

TEST_F(TextInputTest, ALongTextShowsItsEnd) {
    Tap(first.Object());
    first.SetText(std::string(500, 'x') + " end");

    // The focused field adds the bar after its text, so the bar has to stay in view too.
    EXPECT_THAT(first.label->PlainText(), testing::EndsWith("xx end|"));
    EXPECT_FALSE(first.label->Overflows());
}

} // namespace
} // namespace Engine
