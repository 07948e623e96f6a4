/*
 * Checks a loading bar with its dots, percentage and cursor, and a ring with its end cap, on the
 * engine without the game. SetProgression sets the fill directly, while SetTargetProgression lets
 * it glide upwards over the following frames. The dots and the sizes of the parts are then read
 * back from the scene.
 */
#include "game/scenes/kit/Widgets.h"
#include "game/screens/widgets/bars/LoadingBarCursor.h"
#include "tests/support/Fixtures.h"

namespace Zelto {
namespace {

using namespace Engine;
using testing::ElementsAre;

class BarsTest : public Testing::EngineTest {
protected:
    /// 1000 wide, with dots, a percentage and a cursor on its fill.
    void SetUp() override {
        Instantiate([this](SceneObject& root) {
            bar = Kit::Bar(root, "Bar", {.dots = true});
            // At 1000 wide, a progression of 0.5 is a fill of 500, so the sizes below can be read
            // as thousandths.
            bar->Transform().Pin(Anchor::Center, {1000, 26});
            bar->progressionTMP = Kit::Text(bar->Object(), "Percent", Theme::Small);
            cursor = bar->Object().AddChild("Cursor").Add<LoadingBarCursor>();
            cursor->loadingBar = bar;
            cursor->from = bar->rt;
        });
    }

    [[nodiscard]] std::vector<std::string> Dots() const {
        std::vector<std::string> looks;
        for (const LoadingBarDot* dot : bar->Object().GetAllInChildren<LoadingBarDot>()) {
            const Color color = dot->image->Color();
            // A dot has no state to ask for, so its colour tells; one that has neither of its two
            // colours counts as hidden.
            looks.emplace_back(color == dot->belowColor ? "reached" : color == dot->aboveColor ? "ahead" : "hidden");
        }
        return looks;
    }

    Ref<LoadingBar> bar;
    Ref<LoadingBarCursor> cursor;
};

TEST_F(BarsTest, DotsMarkEachQuestionAndAreRebuiltForAnotherQuiz) {
    bar->SetDotCount(10);
    bar->SetProgression(0.3F);
    // Ten questions make eleven dots, as the one at the very start is hidden. At 0.3 the dots at
    // 0.1, 0.2 and 0.3 are reached.
    EXPECT_THAT(Dots(), ElementsAre("hidden", "reached", "reached", "reached", "ahead", "ahead", "ahead", "ahead",
                                    "ahead", "ahead", "ahead"));

    // The progression is still 0.3, short of the new dots at 0.5 and 1.
    bar->SetDotCount(2);
    EXPECT_THAT(Dots(), ElementsAre("hidden", "ahead", "ahead"));
    bar->SetDotCount(0);
    EXPECT_THAT(Dots(), ElementsAre("hidden"));
}

TEST_F(BarsTest, ThePercentageShowsOnlyOnAFillThatHasRoomForIt) {
    bar->SetProgression(0.24F);
    EXPECT_EQ(bar->progressionTMP->Text(), "");
    bar->SetProgression(0.625F);
    // 62.5 percent is shown as 62, not as 63. The fill is 625 wide here, against 240 above, where
    // the text stays empty.
    EXPECT_EQ(bar->progressionTMP->Text(), "62%");

    bar->SetProgression(0.9F, true);
    EXPECT_EQ(bar->progressionTMP->Text(), "");
    Frames();
    EXPECT_EQ(bar->progressionTMP->Text(), "90%");
}

TEST_F(BarsTest, TheFillGlidesUpWithItsCursorAndJumpsDown) {
    bar->animationSpeed = 0.5F;
    bar->SetTargetProgression(0.5F);
    Wait(0.5F);
    // Half a second at 0.5 a second fills 0.25, which is 250; the tolerance covers the frame
    // steps. The target of 500 is reached after one second and must not be passed.
    EXPECT_NEAR(cursor->Transform().Size().x, 250, 10);
    Wait(0.6F);
    EXPECT_EQ(bar->rt->Transform().Size().x, 500);

    bar->SetTargetProgression(1);
    // A lower target applies at once and also ends the glide towards 1, or the value would have
    // risen by the second check.
    bar->SetTargetProgression(0.1F);
    EXPECT_EQ(bar->GetProgression(), 0.1F);
    Wait(0.5F);
    EXPECT_EQ(bar->GetProgression(), 0.1F);
}

TEST_F(BarsTest, TheRingsEndCapFollowsItsArcClockwise) {
    Ref<CircularLoadingBar> ring;
    Instantiate([&](SceneObject& root) { ring = Kit::Ring(root, "Ring", 200); });
    EXPECT_FALSE(ring->endImage->IsActiveSelf());

    ring->SetProgression(0.25F);
    const Vec2 cap = ring->Transform().ToLocal(ring->endImage->Transform().WorldPosition());
    EXPECT_TRUE(ring->endImage->IsActiveSelf());
    // A quarter turn clockwise from the top lies straight to the right of the centre; the other
    // way round, x would be -89.
    EXPECT_NEAR(cap.x, 89, 0.1);
    EXPECT_NEAR(cap.y, 0, 0.1);
}

} // namespace
} // namespace Zelto
