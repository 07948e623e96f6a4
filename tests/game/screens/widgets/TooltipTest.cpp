/*
 * Checks when a tooltip under a button appears and goes: after a tap, after its time, on another
 * touch, or when another tooltip shows. Visibility is read from its scale, 0 for hidden and 1 for
 * fully shown.
 */
#include "game/scenes/kit/Widgets.h"
#include "tests/support/Fixtures.h"

namespace Zelto {
namespace {

using namespace Engine;

class TooltipTest : public Testing::EngineTest {
protected:
    static Tooltip& AddButtonWithTooltip(Vec2 anchor) {
        const SceneObject& root = Instantiate([&](SceneObject& object) {
            object.Transform().Pin(anchor, {200, 200});
            Kit::TooltipUnder(Kit::MakeTappable(object), {});
        });
        return *root.GetInChildren<Tooltip>();
    }

    static float ScaleOf(const Tooltip& tooltip) { return tooltip.Transform().LocalScale().x; }
};

TEST_F(TooltipTest, ATapShowsItUntilItsTimeIsUpOrTheNextTouch) {
    const Tooltip& tooltip = AddButtonWithTooltip(Anchor::Top);
    EXPECT_EQ(ScaleOf(tooltip), 0);

    Tap(tooltip.target->Object());
    Wait(2.8F);
    // Still full size 2.8 s after the tap and gone at 3.3 s, so the time is up in between.
    EXPECT_EQ(ScaleOf(tooltip), 1);
    Wait(0.5F);
    EXPECT_EQ(ScaleOf(tooltip), 0);

    // This touch comes while the bubble is still growing.
    Tap(tooltip.target->Object());
    // The corner is away from the button, so this touch can hide the tooltip but not show it
    // again.
    Tap(Vec2(10, 10));
    Wait(0.5F);
    EXPECT_EQ(ScaleOf(tooltip), 0);
}

TEST_F(TooltipTest, ShowingOneHidesTheOther) {
    Tooltip& first = AddButtonWithTooltip(Anchor::Top);
    Tooltip& second = AddButtonWithTooltip(Anchor::Center);

    first.Show();
    second.Show();
    Wait(1);
    EXPECT_EQ(ScaleOf(first), 0);
    EXPECT_EQ(ScaleOf(second), 1);
}

} // namespace
} // namespace Zelto
