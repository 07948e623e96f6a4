/*
 * Follows a queue of loading steps frame by frame. The fixture writes every event and step into
 * one string, so a single comparison checks both what happened and in which order. Progress is the
 * weight of the finished steps over the total weight.
 */
#include "framework/core/utilities/LoadingQueue.h"

#include "tests/support/Fixtures.h"

namespace Talvek::Utilities {
namespace {

class LoadingQueueTest : public Testing::EngineTest {
public:
    LoadingQueueTest() {
        queue->OnLoadingProgress.Connect([this](float progress) { story += fmt::format("{} ", progress); });
        queue->OnLoadingTimeout.Connect([this](const std::string& name) { story += name + " is late "; });
        queue->OnLoadingComplete.Connect([this] { story += "done"; });
    }

    /// What has happened by the end of that many more frames.
    std::string After(int frames) {
        Frames(frames, 0.25F);
        // Emptying the story makes each check see only what is new.
        return std::exchange(story, {});
    }

    Engine::Ref<LoadingQueue> queue = LoadingQueue::Create(Engine::Instantiate([](Engine::SceneObject&) {}));
    std::string story;
};

TEST_F(LoadingQueueTest, StartsOneStepAFrameAndRemovesItselfAfterTheLast) {
    queue->AddItem([this] { story += "first "; });
    queue->AddItem([this] { queue->SetItemComplete(); }, 1, false);
    queue->AddItem({}, 6);

    // The weights 1, 1 and 6 add up to 8, so the steps end at 1/8, 2/8 and 8/8.
    for (const char* expected : {"0 first 0.125 ", "0.25 ", "1 ", "done"}) {
        EXPECT_EQ(After(1), expected);
    }
    EXPECT_FALSE(queue);
}

TEST_F(LoadingQueueTest, ALateStepIsReportedOnceAndStaysCurrent) {
    queue->AddItem({}, 1, false, "slow", 2);
    queue->AddItem({}, 1, false);
    // Eight frames of 0.25 seconds reach the limit of 2 seconds without passing it.
    EXPECT_EQ(After(8), "0 ");
    EXPECT_EQ(After(20), "slow is late ");
    EXPECT_EQ(queue->GetCurrentItem(), "slow");

    queue->SetItemProgress(0.5F);
    queue->SetItemComplete();
    // The repeated call must not complete the second step, which has not started yet.
    queue->SetItemComplete();
    EXPECT_EQ(After(3), "0.25 0.5 ");
}

TEST_F(LoadingQueueTest, AStepThatThrowsHoldsTheQueueUntilItIsStopped) {
    queue->AddItem([] { throw std::runtime_error("boom"); });
    queue->AddItem([this] { story += "never "; });
    EXPECT_EQ(After(3), "0 ");
    EXPECT_EQ(log.Take("boom"), 1);

    queue->Stop(true);
    queue->SetItemComplete();
    // Stopping reports completion at once. Completing the step afterwards still reports progress
    // but starts nothing.
    EXPECT_EQ(After(3), "done0.5 ");
    EXPECT_FALSE(queue->IsRunning());
}

TEST_F(LoadingQueueTest, AQueueThatStartsEmptyNeverRuns) {
    EXPECT_EQ(After(1), "");
    queue->AddItem({});
    EXPECT_EQ(After(3), "");
}

} // namespace
} // namespace Talvek::Utilities
