/*
 * Checks the sizes and positions that stacks, grids and fitters give their children, when a frame
 * is drawn at all, and how the screen fits its window. Box makes a group of fixed size and Item
 * adds a child with its layout wishes. Layout happens while a frame runs, so a test calls Frames
 * before it reads a rectangle.
 */
#include "engine/system/device/Screen.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/loop/FrameLoop.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

using LayoutTest = Testing::EngineTest;

SceneObject& Box(Vec2 size) {
    SceneObject& box = Scene::Current().Root().AddChild("box");
    box.Transform().Pin(Anchor::BottomLeft, size);
    return box;
}

RectTransform& Item(SceneObject& group, LayoutElement::Wishes wishes = {}) {
    return group.AddChild("item").Add<LayoutElement>(wishes).Transform();
}

TEST_F(LayoutTest, AStackSharesSpareRoomAndShrinksTowardMinimums) {
    SceneObject& row = Box({500, 100});
    row.Add<HorizontalLayoutGroup>(StackStyle{.spacing = 10, .padding = Insets::All(20)});
    auto& fixed = Item(row, {.minWidth = 50, .preferredWidth = 100, .preferredHeight = 20});
    auto& flexible = Item(row, {.preferredWidth = 50, .flexibleWidth = 1, .flexibleHeight = 1});
    auto& ignored = Item(row, {.ignoreLayout = true});
    Frames();
    EXPECT_EQ(fixed.WorldRect(), (Rect{{20, 40}, {100, 20}}));
    // The padding leaves 460 units. Less the spacing of 10 and the preferred 100 and 50, 300 are
    // spare and go to the flexible item: 50 + 300 = 350.
    EXPECT_EQ(flexible.WorldRect(), (Rect{{130, 20}, {350, 60}}));
    EXPECT_EQ(ignored.Size(), Vec2(500, 100));

    row.Transform().SetSize({150, 100});
    Frames();
    // Now 100 units are left for minimums of 50 and 0 and preferred widths of 100 and 50, so both
    // items end half way between.
    EXPECT_EQ(fixed.Size().x, 75);
    EXPECT_EQ(flexible.Size().x, 25);
}

TEST_F(LayoutTest, AFitterFollowsNestedContentAsItComesAndGoes) {
    SceneObject& column = Box({320, 0});
    column.Add<VerticalLayoutGroup>(StackStyle{.spacing = 10, .fillAcross = true});
    column.Add<ContentSizeFitter>(Axis::Vertical);
    Item(column, {.preferredHeight = 40});
    SceneObject& grid = column.AddChild("grid");
    grid.Add<GridLayoutGroup>(GridStyle{.spacing = {10, 10}, .columns = 3, .alignLastRow = true});
    for (int i = 0; i < 3; ++i) {
        Item(grid);
    }
    auto& last = Item(grid);
    Frames();
    // Three columns with two gaps make cells of (320 - 20) / 3 = 100. Two rows take 210, and with
    // the item of 40 and a gap of 10 that is 260.
    EXPECT_EQ(column.Transform().Size().y, 260);
    // The lone item of the last row is centred: (320 - 100) / 2.
    EXPECT_EQ(last.WorldRect().min.x, 110);

    grid.SetActive(false);
    Frames();
    EXPECT_EQ(column.Transform().Size().y, 40);
}

TEST_F(LayoutTest, OnlyAFrameWithAChangeIsDrawn) {
    SceneObject& row = Box({500, 100});
    row.Add<HorizontalLayoutGroup>();
    auto& item = Item(row, {.flexibleWidth = 1});
    const auto draws = [] {
        bool drawn = false;
        FrameLoop::Step(FrameSeconds, [&] { drawn = true; });
        return drawn;
    };

    EXPECT_TRUE(draws());
    // The angle is already 0, so setting it again is no change.
    item.SetRotation(0);
    EXPECT_FALSE(draws());
    item.SetRotation(5);
    EXPECT_TRUE(draws());
    Screen::FitTo({900, 500});
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
}

TEST_F(LayoutTest, TheScreenGrowsTallButNeverWide) {
    Screen::FitTo({540, 1200});
    EXPECT_EQ(Screen::Size(), Vec2(1080, 2400));

    Screen::FitTo({1540, 960});
    EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
    // The scale is 960 / 1920 = 0.5, so 540 pixels are used and a bar of 500 stays on either side.
    // Window rows count downward, which puts the origin at the bottom row.
    EXPECT_EQ(Screen::FromWindow({500, 960}), Vec2(0, 0));
    EXPECT_EQ(Screen::ToWindow({1080, 1920}), Vec2(1040, 0));
}

} // namespace
} // namespace Engine
