/*
 * Feeds touches and acceleration to the two bug report launchers and counts how often they fire.
 * Watch spawns a launcher and subscribes before any input, then Hold and Shake set the input and
 * let time pass.
 */
#include "engine/ui/loop/FrameLoop.h"
#include "services/bugreport/launchers/LongPressLauncher.h"
#include "services/bugreport/launchers/ShakeLauncher.h"
#include "tests/support/Fixtures.h"

namespace Talvek::BugReport {
namespace {

using namespace Engine;

class LaunchersTest : public Testing::EngineTest {
public:
    template <class Launcher>
    void Watch() {
        launched = Spawn<Launcher>().OnLaunchBugReport.Subscribe([this] { ++launches; });
        Frames();
    }

    static void Hold(int finger, TouchPhase phase, Vec2 point, float seconds) {
        Input::QueueTouch(finger, phase, point);
        Wait(seconds);
    }

    // Flips the sideways acceleration on every frame and ends at rest, so the frames that follow
    // count as quiet.
    static void Shake(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Input::SetAcceleration({.x = frame % 2 == 0 ? 2.5F : -2.5F});
            Frames();
        }
        Input::SetAcceleration({});
    }

    int launches = 0;
    Subscription launched;
};

TEST_F(LaunchersTest, ALongPressIsOneFingerThatStaysForFiveSeconds) {
    Watch<LongPressLauncher>();
    Hold(0, TouchPhase::Began, {100, 100}, 4);
    Hold(0, TouchPhase::Ended, {100, 100}, FrameSeconds);
    Hold(0, TouchPhase::Began, {500, 500}, 4);
    Hold(1, TouchPhase::Began, {900, 900}, 4);
    Hold(1, TouchPhase::Ended, {900, 900}, 4);
    Hold(0, TouchPhase::Moved, {500, 800}, 6);
    // The press that counts starts with this move: nothing after 4.9 seconds, a launch by 5.1.
    Hold(0, TouchPhase::Moved, {500, 750}, 4.9F);
    EXPECT_EQ(launches, 0);
    Wait(0.2F);
    EXPECT_EQ(launches, 1);
}

TEST_F(LaunchersTest, AFingerThatTheFocusTakesAwayIsNoLongPress) {
    Watch<LongPressLauncher>();
    Hold(0, TouchPhase::Began, {100, 100}, 4);
    FrameLoop::SetFocus(false);
    // With the 4 seconds before, this would be long enough if the press still counted.
    Wait(2);
    Hold(0, TouchPhase::Ended, {100, 100}, FrameSeconds);
    EXPECT_EQ(launches, 0);
}

// Three quiet frames discard the first twelve shaken ones. Two do not, so twelve and eight add up
// to a launch.
TEST_F(LaunchersTest, AShakeMustGoOnWithFewerThanThreeQuietFrames) {
    Watch<ShakeLauncher>();
    Shake(12);
    Frames(3);
    Shake(12);
    EXPECT_EQ(launches, 0);
    Frames(2);
    Shake(8);
    EXPECT_EQ(launches, 1);
}

} // namespace
} // namespace Talvek::BugReport
