/*
 * Checks the ways to enlarge the question's picture: a tap, a pinch on the picture itself, and an
 * overlay with a copy of it. SetUp opens the first question and records where the picture rests,
 * before any touch. Touches are placed relative to its middle, and most tests end by checking that
 * the picture is back in that place.
 */
#include "tests/game/screens/question/QuestionScreenTest.h"

namespace {

using namespace Engine;

class ZoomTest : public Testing::QuestionScreenTest {
public:
    void SetUp() override {
        OpenFirstQuestion();
        resting = PictureRect();
        middle = resting.Center();
    }

    [[nodiscard]] static Rect PictureRect() { return Tools::Sight().Find("Picture")->Transform().WorldRect(); }

    void Touch(int finger, TouchPhase phase, Vec2 fromMiddle) {
        Input::QueueTouch(finger, phase, middle + fromMiddle);
        // The frames let the queued touch take effect before the next one is queued or the picture
        // is measured.
        Frames(2);
    }

    void ExpectAtRest() {
        Wait(0.5F);
        EXPECT_NEAR((PictureRect().min - resting.min).Length(), 0, 0.01);
        EXPECT_NEAR(PictureRect().size.x, resting.size.x, 0.01);
        EXPECT_TRUE(IsWithinReach("Share"));
    }

    Rect resting;
    Vec2 middle;
};

TEST_F(ZoomTest, ATapEnlargesToTheScreensWidthAndATapOrTheBackKeyUndoesIt) {
    // A finger that moves 9 makes a drag and enlarges nothing; one that moves 8, as below, still
    // counts as a tap.
    Drag(middle, middle + Vec2(9, 0));
    ExpectAtRest();

    Drag(middle, middle + Vec2(8, 0));
    Wait(0.5F);
    EXPECT_NEAR(PictureRect().size.x, 1080, 0.01);
    Tap({540, 100});
    ExpectAtRest();
    EXPECT_EQ(TextOf("Free hints"), "×3") << "The tap must not reach the button under the veil.";

    Tap(middle);
    Press(Key::Escape);
    ExpectAtRest();
    // The key must undo the enlargement without also leaving the screen behind it.
    EXPECT_EQ(State().screen, "Game");
}

TEST_F(ZoomTest, AFingerThatTheFocusTakesAwayEnlargesNothing) {
    Touch(0, TouchPhase::Began, {});
    driver->SetFocus(false);
    // The finger ends where it began, which would be a tap had the focus not been lost in between.
    Touch(0, TouchPhase::Ended, {});
    driver->SetFocus(true);
    ExpectAtRest();
}

TEST_F(ZoomTest, APinchKeepsTheSpotUnderAStillFingerWithinItsLimits) {
    const Vec2 still{-100, 0};
    // The share of the picture's width to the left of the still finger. It must stay the same at
    // any scale, or the picture would slide under that finger.
    const float stillFraction = (middle.x + still.x - resting.min.x) / resting.size.x;
    Touch(0, TouchPhase::Began, still);
    Touch(1, TouchPhase::Began, {0, 0});

    // The fingers start 100 apart. At 50 they are 150 apart, a scale of 1.5; at 300 the scale of 4
    // is held at 2; at -90 they are 10 apart, and 0.1 is held at 0.8.
    for (const auto& [fingerX, scale] : {std::pair{50.F, 1.5F}, {300.F, 2.F}, {-90.F, 0.8F}}) {
        Touch(1, TouchPhase::Moved, {fingerX, 0});
        const Rect zoomed = PictureRect();
        EXPECT_NEAR(zoomed.size.x / resting.size.x, scale, 0.001);
        EXPECT_NEAR(zoomed.min.x + stillFraction * zoomed.size.x, middle.x + still.x, 0.1);
    }

    // A finger that returns while the picture glides back must not make that its resting place.
    Touch(1, TouchPhase::Ended, {-90, 0});
    Touch(1, TouchPhase::Began, {0, 0});
    EXPECT_NEAR(PictureRect().size.x, resting.size.x, 0.01);
    Touch(1, TouchPhase::Ended, {0, 0});
    Touch(0, TouchPhase::Ended, still);
    ExpectAtRest();

    Tap(middle);
    EXPECT_TRUE(driver->Shows("Enlarged")) << "A pinch must give the tap back.";
}

TEST_F(ZoomTest, TheOverlayKeepsItsZoomUntilItIsClosed) {
    const auto copyWidth = [] { return Tools::Sight().Find("Copy")->Transform().WorldRect().size.x; };
    driver->Tap("Zoom");
    driver->Pinch({270, 480}, 3);
    Wait(1);
    // A pinch by 3 is held at twice the resting width of 1080.
    EXPECT_NEAR(copyWidth(), 2160, 0.01);

    driver->Tap("Close");
    ExpectAtRest();
    driver->Tap("Zoom");
    EXPECT_NEAR(copyWidth(), 1080, 0.01);
}

} // namespace
