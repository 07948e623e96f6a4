/*
 * Places a full-screen shield in front of a button and counts the clicks that reach the button.
 * Timed raises and arrivals are mixed with touches that begin before or after the shield goes up.
 * The tests queue a touch phase and then run frames, so the order of queueing, raising and waiting
 * is what each of them checks.
 */
#include "engine/ui/pointer/TouchShield.h"

#include "engine/ui/controls/Button.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

constexpr Vec2 Middle{540, 960};

/// A button with a shield over the whole screen in front of it.
class TouchShieldTest : public Testing::EngineTest {
public:
    TouchShieldTest() {
        SceneObject& root = Scene::Current().Root();
        SceneObject& button = root.AddChild("Button");
        button.Add<Image>().raycastTarget = true;
        button.Add<Button>().OnClick.Connect([this] { ++clicks; });
        shield = root.AddChild("Shield").Add<TouchShield>();
    }

    int clicks = 0;
    Ref<TouchShield> shield;
};

TEST_F(TouchShieldTest, ATouchBelongsToWhatItBeganOn) {
    Input::QueueTouch(0, TouchPhase::Began, Middle);
    Frames();
    // The shield goes up between the beginning and the end of one touch. The button keeps that
    // touch, even though it moves by 6 units under the shield.
    shield->RaiseFor(1);
    Input::QueueTouch(0, TouchPhase::Moved, Middle + Vec2(6, 0));
    Frames();
    Input::QueueTouch(0, TouchPhase::Ended, Middle + Vec2(6, 0));
    Frames();
    EXPECT_EQ(clicks, 1) << "A shield that rose during the press took it.";

    Tap(Middle);
    EXPECT_EQ(clicks, 1) << "A touch that began on the shield went through it.";
    Wait(1);
    Tap(Middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TouchShieldTest, WhatComesByItselfIsOutOfReachFromItsStartUntilAMomentAfterItHasCome) {
    shield->BeginArrival();
    EXPECT_TRUE(shield->IsRaised()) << "It lets taps through while it comes.";
    shield->RaiseFor(0.1F);
    Wait(1);
    EXPECT_TRUE(shield->IsRaised()) << "A shorter raise ended the arrival.";
    shield->EndArrival();
    // The time counts from EndArrival, so the two checks fall 0.1 s before and 0.1 s after the
    // shield comes down.
    Wait(TouchShield::ArrivalSeconds - 0.1F);
    EXPECT_TRUE(shield->IsRaised());
    Wait(0.2F);
    EXPECT_FALSE(shield->IsRaised());
}

TEST_F(TouchShieldTest, WhatATapBringsReplacesWhatWasComingByItselfAndKeepsOnlyATimedRaise) {
    for (const float raised : {0.F, 0.3F}) {
        if (raised > 0) {
            shield->RaiseFor(raised);
        }
        shield->BeginArrival();
        Input::QueueTouch(0, TouchPhase::Began, Middle);
        Frames();
        // The finger is still down here, so this arrival counts as brought by the tap and replaces
        // the earlier one. In the first round nothing else holds the shield up; in the second the
        // raise for 0.3 s still does.
        shield->BeginArrival();
        shield->EndArrival();
        EXPECT_EQ(shield->IsRaised(), raised > 0) << "after a raise for " << raised << " s";
        Input::QueueTouch(0, TouchPhase::Ended, Middle);
        Wait(0.5F);
        EXPECT_FALSE(shield->IsRaised());
    }
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace Engine
