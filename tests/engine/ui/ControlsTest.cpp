/*
 * Plays touches, wheel turns and losses of focus into a scene and checks what buttons, a scrolling
 * list and a scale transition make of them. Buttons made by AddButton write their names into the
 * fixture's clicks, where a test reads who was clicked and in what order. Touches are queued and
 * take effect when frames run, so the checks come after Tap, Drag, Frames or Wait. The list gets
 * its cells from Numbers, whose template makes its buttons with the same AddButton.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/effects/Transition.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/loop/FrameLoop.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 Middle{540, 960};

class ControlsTest : public Testing::EngineTest {
public:
    Button& AddButton(SceneObject& parent, const std::string& name) {
        SceneObject& object = parent.AddChild(name);
        // The graphic that catches the touch sits on a child, so a press has to find its way up to
        // the Button on the parent.
        object.AddChild("face").Add<Image>().raycastTarget = true;
        auto& button = object.Add<Button>();
        // The name is captured by copy, because the handler outlives the reference that was passed
        // in.
        button.OnClick.Connect([this, name] { clicks.push_back(name); });
        return button;
    }

    SceneObject& root = Scene::Current().Root();
    std::vector<std::string> clicks;
};

// Five taps leave three entries. A button that is not interactable still covers the one behind it,
// and a raised canvas takes no taps until it has a GraphicRaycaster.
TEST_F(ControlsTest, TheFrontmostLiveGraphicTakesTheTap) {
    Button& back = AddButton(root, "back");
    Button& front = AddButton(root, "front");
    Tap(Middle);

    front.SetInteractable(false);
    Tap(Middle);

    back.Object().Add<Canvas>(5);
    Tap(Middle);
    back.Object().Add<GraphicRaycaster>();
    Tap(Middle);

    front.SetInteractable(true);
    back.Object().Add<CanvasGroup>().blocksRaycasts = false;
    Tap(Middle);
    EXPECT_THAT(clicks, ElementsAre("front", "back", "front"));
}

TEST_F(ControlsTest, AClipOrAReleaseElsewhereIsNoClick) {
    SceneObject& window = root.AddChild("window");
    window.Transform().Pin(Anchor::Center, {100, 100});
    window.Add<RectClip>();
    AddButton(window, "button").Transform().Pin(Anchor::Center, {500, 500});

    // The button reaches 250 units from the middle but its window only 50, so a point 100 away is
    // on the button yet clipped, while one 40 away still counts.
    Tap(Middle + Vec2(100, 0));
    Drag(Middle, Middle + Vec2(100, 0));
    EXPECT_TRUE(clicks.empty());
    Drag(Middle, Middle + Vec2(40, 0));
    EXPECT_EQ(clicks.size(), 1U);
}

TEST_F(ControlsTest, APressAndReleaseWithinOneFrameStillClickAndMayDestroyTheButton) {
    const Ref<Button> button = AddButton(root, "button");
    button->OnClick.Connect(button->Object(), &SceneObject::Destroy);
    // Both pairs are in the queue before the first frame runs. The first click destroys the
    // button, so the second pair finds nothing to click.
    for (const auto phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        Input::QueueTouch(0, phase, Middle);
    }
    Frames(5);
    EXPECT_EQ(clicks.size(), 1U);
    EXPECT_FALSE(button);
}

class Numbers : public Component, public RecyclingList::ISource {
public:
    [[nodiscard]] int CellCount() const override { return 500; }
    [[nodiscard]] float CellHeight(int /*index*/) const override { return 200; }
    [[nodiscard]] const Template& CellTemplate(int /*index*/) const override { return cell; }
    // The name tells a test which index an object stands for at the moment, even after it has been
    // reused.
    void SetUpCell(int index, SceneObject& object) override { object.SetName(std::to_string(index)); }

    Template cell;
};

/// A list of 500 buttons.
RecyclingList& AddList(ControlsTest& test, SceneObject& root) {
    SceneObject& object = root.AddChild("list");
    object.Add<ScrollView>().content = object.AddChild("content");
    auto& list = object.Add<RecyclingList>();
    auto& numbers = object.Add<Numbers>();
    // Set before Reload, which needs cells to show. The template refers to the fixture, so the
    // fixture must outlive the list.
    numbers.cell = [&test](SceneObject& cell) { test.AddButton(cell, "cell"); };
    list.SetSource(numbers);
    list.Reload();
    return list;
}

TEST_F(ControlsTest, AListScrollsWithoutClickingAndKeepsOnlyWhatIsInView) {
    RecyclingList& list = AddList(*this, root);
    const auto& view = list.Object().Require<ScrollView>();

    Drag(Middle, Middle - Vec2(0, 600));
    EXPECT_LT(view.Offset().y, 0);
    Wait(2);
    EXPECT_EQ(view.Offset().y, 0);

    // The finger covers 600 units, so an offset above 800 shows that the list went on gliding
    // after the release.
    Drag(Middle, Middle + Vec2(0, 600));
    Wait(5);
    EXPECT_GT(view.Offset().y, 800);
    EXPECT_TRUE(clicks.empty());

    list.JumpTo(300);
    EXPECT_EQ(list.CellAt(300)->Name(), "300");
    EXPECT_EQ(list.CellAt(300)->Transform().WorldRect().Max().y, 1920);
    // The view is 1920 units high, which is 9.6 cells of 200, so at most 11 cells can touch it at
    // once.
    EXPECT_LE(view.content->Children().size(), 11U);

    // The last cell cannot come to the top, since nothing follows it; it rests on the bottom edge,
    // and the wheel moves it no further.
    list.JumpTo(499);
    Input::QueueWheel(-3);
    Frames();
    EXPECT_EQ(list.CellAt(499)->Transform().WorldRect().min.y, 0);
}

TEST_F(ControlsTest, ATouchThatTheFocusTakesAwayLetsGoWithoutAClickOrAThrow) {
    const Button& button = AddButton(root, "button");
    Input::QueueTouch(0, TouchPhase::Began, Middle);
    Frames();
    FrameLoop::SetFocus(false);
    // Checked without running a frame: losing the focus must release the button at once.
    EXPECT_EQ(button.CurrentState(), Button::State::Normal);
    Input::QueueTouch(0, TouchPhase::Ended, Middle);
    Frames();
    EXPECT_TRUE(clicks.empty());
    FrameLoop::SetFocus(true);
    Tap(Middle);
    EXPECT_EQ(clicks.size(), 1U);

    const auto& view = AddList(*this, root).Object().Require<ScrollView>();
    Input::QueueTouch(0, TouchPhase::Began, Middle);
    // One move in each frame gives the drag a steady speed, so a throw would show if the lost
    // focus started one.
    for (int frame = 1; frame <= 5; ++frame) {
        Input::QueueTouch(0, TouchPhase::Moved, Middle + Vec2(0, 100.F * static_cast<float>(frame)));
        Frames();
    }
    FrameLoop::SetFocus(false);
    const float left = view.Offset().y;
    Input::QueueTouch(0, TouchPhase::Ended, Middle + Vec2(0, 600));
    Wait(2);
    EXPECT_GT(left, 300);
    EXPECT_EQ(view.Offset().y, left);
    EXPECT_EQ(clicks.size(), 1U);
}

TEST_F(ControlsTest, ATransitionPlayedOutDuringItsWayInEndsHidden) {
    int entries = 0;
    auto& transition = Spawn<ScaleTransition>([&](ScaleTransition& each) {
        each.Transform().SetLocalScale({2, 2});
        each.in.autoPlay = true;
        each.in.OnComplete.Connect([&] { ++entries; });
        each.deactivateWhenOut = true;
    });
    // Playing in starts from zero as soon as the object is spawned, so the scale of 2 has to be
    // set in the callback to be known as the resting scale.
    EXPECT_EQ(transition.Transform().LocalScale(), Vec2());
    Frames(3);
    transition.PlayOut();
    Wait(1);
    // An entry that is cut short does not report completion.
    EXPECT_EQ(entries, 0);
    EXPECT_FALSE(transition.Object().IsActiveSelf());

    transition.Object().SetActive(true);
    Wait(1);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(transition.Transform().LocalScale(), Vec2(2, 2));
}

} // namespace
} // namespace Engine
