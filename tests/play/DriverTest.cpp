/*
 * Checks the script driver itself on small scenes instead of the game. A test places buttons,
 * passes a script to Run or FailureOf, and compares the clicks, the printed answers or the error
 * text. Canvas units are twice the screen points at the starting size, which explains the numbers
 * in the scripts. Game time moves with the driver's frames, so waits of many seconds need not last
 * that long.
 */
#include "tools/driver/Driver.h"

#include <sstream>

#include "engine/scene/Time.h"
#include "engine/system/media/Texture.h"
#include "engine/system/net/Http.h"
#include "engine/system/storage/Files.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/debug/DebugConsole.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/loop/FrameLoop.h"
#include "engine/ui/pointer/TouchShield.h"
#include "engine/ui/text/Label.h"
#include "tests/support/Fixtures.h"
#include "tools/driver/Commands.h"

namespace Tools {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Drives a scene of plain buttons that note their clicks.
class DriverTest : public Testing::EngineTest {
protected:
    // The button is 400 by 100 units, measured from the top left corner, with a negative y going
    // down. A click notes the object's address, because several buttons may share a name.
    SceneObject& AddButton(const std::string& name, Vec2 offset, SceneObject& parent = Scene::Current().Root()) {
        SceneObject& object = parent.AddChild(name);
        object.Transform().Pin(Anchor::TopLeft, {400, 100}, offset);
        object.Add<Image>().raycastTarget = true;
        object.Add<Button>().OnClick.Connect([this, &object] { clicked.push_back(&object); });
        return object;
    }

    // Runs the script and returns what it printed. A DriverError passes through to the caller.
    std::string Run(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream answers;
        RunScript(driver, input, answers);
        return answers.str();
    }

    // A script that succeeds gives a text starting with "no failure: ", so a comparison with the
    // expected reason fails and shows what was printed instead.
    std::string FailureOf(const std::string& script) {
        try {
            return "no failure: " + Run(script);
        } catch (const DriverError& error) {
            return error.what();
        }
    }

    std::vector<SceneObject*> clicked;
    // The first scene is left empty, so a test finds nothing but the objects it adds.
    Driver driver{{.dataFolder = data.Path(), .loadFirstScene = [](const App::Settings&) {}}};
};

// Later siblings lie in front, but the third "Play on" is inactive, so the second one is tapped.
TEST_F(DriverTest, TapsTheFrontmostVisibleObjectOfAName) {
    AddButton("Play on", {0, 0});
    SceneObject& front = AddButton("Play on", {0, -200});
    AddButton("Play on", {0, -400}).SetActive(false);
    SceneObject& numbered = AddButton("[Popup] Shop #2", {0, -600});
    numbered.AddChild("Caption").Add<Label>("Buy");

    // The popup is found without its "#2", and the caption, having no button, passes its tap to
    // its parent. At 1080 by 960 the scale is still one half and the canvas sits in the middle,
    // 270 points from the left. The last tap is thus at (370 - 270) * 2 = 200 and 125 * 2 = 250
    // units, the centre of the second button.
    Run("tap Play on\n\n# a comment\ntap [Popup] Shop\ntap Caption\nsize 1080 960\ntap 370 125");

    EXPECT_THAT(clicked, ElementsAre(&front, &numbered, &numbered, &front));
}

// "Below" and "Lid" share one place, and the one added later covers the other.
TEST_F(DriverTest, ATapFailsAsItWouldForAPlayer) {
    AddButton("Inactive", {0, 0}).SetActive(false);
    AddButton("Faded", {0, 0}).Add<CanvasGroup>().SetAlpha(0);
    AddButton("Outside", {2000, 0});
    AddButton("Disabled", {0, -200}).Require<Button>().SetInteractable(false);
    AddButton("Below", {0, -400});
    AddButton("Lid", {0, -400});
    AddButton("Ghost", {0, -600}).Add<CanvasGroup>().blocksRaycasts = false;

    const std::vector<std::pair<std::string, std::string>> cases{
        {"Nothing", "does not exist"}, {"Inactive", "is hidden"},   {"Faded", "is hidden"},
        {"Outside", "is hidden"},      {"Disabled", "is disabled"}, {"Below", "is covered by \"Lid\""},
        {"Ghost", "takes no touches"}};
    for (const auto& [name, reason] : cases) {
        EXPECT_EQ(FailureOf("tap " + name), fmt::format("line 1, tap {0}: \"{0}\" {1}", name, reason));
    }
    EXPECT_TRUE(clicked.empty());
}

// The tap at a point comes while the shield is up and is swallowed. The tap by name waits until
// the 1.5 seconds are over, so there is one click and not two.
TEST_F(DriverTest, ATapByNameWaitsOutAShieldThatATapAtAPointMeets) {
    SceneObject& button = AddButton("Next", {0, 0});
    auto& shield = Scene::Current().Root().AddChild("Shield").Add<TouchShield>();
    shield.RaiseFor(1.5F);

    Run("tap 200 50\nwait 0.1\ntap Next");

    EXPECT_THAT(clicked, ElementsAre(&button));
    EXPECT_FALSE(shield.IsRaised());
}

// The view shows 500 of 20,000 units, so "Last", at 19,900, must be scrolled into sight, and
// "First" then needs the way back. The final drag of 100 points moves the content by at least 200
// units.
TEST_F(DriverTest, ScrollsToWhatItTaps) {
    auto& view = Spawn<ScrollView>([](ScrollView& scroll) {
        scroll.Transform().DockTop(500);
        scroll.Object().Add<Image>().raycastTarget = true;
        scroll.Object().Add<RectClip>();
        scroll.content = scroll.Object().AddChild("Content");
        scroll.content->Transform().DockTop(20'000);
    });
    SceneObject& first = AddButton("First", {0, 0}, *view.content);
    SceneObject& last = AddButton("Last", {0, -19'900}, *view.content);
    EXPECT_FALSE(driver.Shows("Last"));

    Run("tap Last\ntap First\ndrag 400 200 400 100");

    EXPECT_THAT(clicked, ElementsAre(&last, &first));
    EXPECT_GE(view.Offset().y, 200);
}

// "wait" moves both clocks, while "clock" moves just the date: the date ends at 2 + 86,400 =
// 86,402 seconds after the start and the game time stays at 2.
TEST_F(DriverTest, OwnsBothClocks) {
    SceneObject& late = AddButton("Late", {0, 0});
    late.SetActive(false);
    FrameLoop::Defer([&] { late.SetActive(true); }, 30);

    Run("wait 2\nclock 86400");
    EXPECT_NEAR(Time::Now(), 2, 0.1);
    EXPECT_NEAR(TotalSeconds(DateTime::UtcNow() - StartTime()), 86'402, 0.1);

    // Waiting starts from 2 and stops as soon as the button shows at 30, well within the limit of
    // 60 seconds.
    Run("until Late");
    EXPECT_NEAR(Time::Now(), 30, 0.1);
    EXPECT_THAT(FailureOf("until Never"), HasSubstr("did not show within 60 seconds"));
}

TEST_F(DriverTest, TheBuiltInServerAnswersWithinTheFrame) {
    int status = 0;
    Http::Send({.url = driver.ServerAddress() + "/remote-config.json"},
               [&](const Http::Response& response) { status = response.statusCode; });
    // One frame has to be enough: the status would still be 0 if the reply came later.
    driver.Frame();
    EXPECT_EQ(status, 200);
}

TEST_F(DriverTest, SendsKeysFocusAndTwoFingers) {
    std::string keys;
    std::vector<float> spans;
    // Listens in each frame before the game handles its input. The back key arrives as Escape and
    // is noted as "<", and two touches give the distance between the fingers.
    const Subscription watching = FrameLoop::OnBeforeInput.Subscribe([&] {
        keys += Input::WasPressed(Key::Escape) ? "<" : Input::TypedText();
        if (const auto touches = Input::Touches(); touches.size() == 2) {
            spans.push_back((touches[1].position - touches[0].position).Length());
        }
    });

    Run("type 12 é\nkey back\npinch 270 480 2.5\nfocus off");

    EXPECT_EQ(keys, "12 é<");
    ASSERT_FALSE(spans.empty());
    // The factor of the pinch is the last distance divided by the first, wherever the fingers
    // started.
    EXPECT_NEAR(spans.back() / spans.front(), 2.5, 0.01);
    EXPECT_FALSE(Scene::Current().HasFocus());
}

TEST_F(DriverTest, ShowsTheScreenAsATreeAndAsAPicture) {
    AddButton("Hidden", {0, 0}).SetActive(false);
    AddButton("Short", {100, -200}).AddChild("Text").Add<Label>("<b>Go</b>");
    AddButton("Long", {0, -400}).Add<Label>(std::string(400, 'W'));
    const auto file = data.Path() / "a shot.png";

    // The tree is printed before the size changes, so its numbers are at half scale: the offset
    // 100,-200 and the size 400x100 become 50,100 and 200x50. Inactive objects are left out, and
    // texts appear without their tags. The path holds a space, so "shot" must take the rest of the
    // line.
    EXPECT_EQ(Run("tree\nsize 300 600\nshot " + file.string()), "Short  50,100 200x50\n"
                                                                "  Text  50,100 200x50  \"Go\"\n"
                                                                "Long  0,200 200x50  \"" +
                                                                    std::string(400, 'W') + "\"  OVERFLOWS\n");
    const TexturePtr shot = Texture::Decode(Files::Read(file).value());
    EXPECT_EQ(std::pair(shot->Width(), shot->Height()), std::pair(300, 600));
}

// The first case also shows that lines are counted from 1. "nan" can be read as a number, yet it
// is no length of time and has to be refused.
TEST_F(DriverTest, RefusesAMalformedCommand) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"wait 0\nfly", "line 2, fly: There is no such command"},
        {"tap", "Usage: tap X Y, or tap NAME"},
        {"wait nan", "Usage: wait S"},
        {"drag 1 2 3", "Usage: drag X Y X Y"},
        {"key Foo", "is none of Escape"},
        {"size 0 5", "sides are from 1"},
        {"shot /no/such/folder.png", "Cannot write"}};
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT(FailureOf(script), HasSubstr(reason));
    }
}

TEST_F(DriverTest, TheDebugConsoleShowsValuesActionsAndTheLog) {
    int count = 0;
    // The value is asked for again when the console is drawn, so the tree shows the 1 that the
    // tapped action has just made.
    DebugConsole::Instance()->AddValue("Count", [&] { return std::to_string(count); });
    DebugConsole::Instance()->AddAction("Add one", [&] { ++count; });
    Log::Info("a <b>recent line");

    const std::string tree = Run("key F1\ntap Add one\ntree");

    EXPECT_THAT(tree, HasSubstr("Count: 1"));
    EXPECT_THAT(tree, HasSubstr("a <b>recent line"));
    EXPECT_THAT(tree, Not(HasSubstr("OVERFLOWS")));
    // Nothing else is in the scene, so an empty tree means that the console is closed.
    EXPECT_EQ(Run("key Escape\ntree"), "");
}

} // namespace
} // namespace Tools
