/*
 * Checks the three ways to defer an action to the main thread: through the queue, after a delay in
 * game time, or after a number of frame ends. Actions append a letter to a shared string that
 * shows their order.
 */
#include "framework/core/utilities/MainThreadUtil.h"

#include <thread>

#include "engine/scene/Time.h"
#include "tests/support/Fixtures.h"

namespace Talvek::Utilities {
namespace {

class MainThreadUtilTest : public Testing::EngineTest {
public:
    MainThreadUtilTest() { MainThreadUtil::Create(); }

    Engine::Action Note(char letter) {
        return [this, letter] { ran += letter; };
    }

    std::string ran;
};

TEST_F(MainThreadUtilTest, RunsWhatOtherThreadsQueueInOrderAndWhatThatQueuesAFrameLater) {
    Engine::Scene::Current().Load([] { MainThreadUtil::Create(); });
    // Joining at once means that everything is queued before the next frame, and the string is
    // touched by the main thread alone.
    std::jthread([this] {
        MainThreadUtil::RunOnMainThread(Note('a'));
        // An action queued by a running one waits for the next frame, so actions that requeue
        // themselves cannot hold up a frame forever.
        MainThreadUtil::RunOnMainThread([this] { MainThreadUtil::RunOnMainThread(Note('c')); });
        MainThreadUtil::RunOnMainThread(Note('b'));
    }).join();

    EXPECT_EQ(ran, "");
    Frames();
    EXPECT_EQ(ran, "ab");
    Frames();
    EXPECT_EQ(ran, "abc");
    EXPECT_THROW(MainThreadUtil::RunOnMainThread({}), std::invalid_argument);
}

TEST_F(MainThreadUtilTest, ADelayFollowsGameTimeAndCatchesWhatItsActionThrows) {
    MainThreadUtil::StartWithDelay([] { throw std::runtime_error("boom"); }, 1);
    MainThreadUtil::StartWithDelay({}, 1);
    MainThreadUtil::StartWithDelay(Note('a'), 1);
    Engine::Time::SetScale(0);
    // Two real seconds pass, but no game time.
    Frames(8, 0.25F);
    EXPECT_EQ(ran, "");

    Engine::Time::SetScale(1);
    Frames(5, 0.25F);
    EXPECT_EQ(ran, "a");
    EXPECT_EQ(log.Take("Exception catched: boom"), 1);
}

TEST_F(MainThreadUtilTest, CountsFrameEnds) {
    MainThreadUtil::StartAtEndOfFrame(Note('2'), 2);
    MainThreadUtil::StartAtEndOfFrame(Note('1'), 1);
    MainThreadUtil::StartAtEndOfFrame(Note('0'), 0);
    for (const char* expected : {"0", "01", "012"}) {
        // A count of zero runs before any frame has ended.
        EXPECT_EQ(ran, expected);
        Frames();
    }
}

} // namespace
} // namespace Talvek::Utilities
