/*
 * Collects actions from any thread in one locked queue and runs them in the dispatcher's frame
 * update. Delayed and end-of-frame actions skip that queue and run as routines on the single
 * instance, so Create must have come before those calls, whereas RunOnMainThread may queue
 * earlier.
 */
#include "framework/core/utilities/MainThreadUtil.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/base/Lifetime.h"

namespace Talvek::Utilities {
namespace {

std::mutex queueMutex;
std::vector<Engine::Action> sharedMainThreadQueue;
/// Spares the lock in the frames that have nothing to run.
std::atomic<bool> localMainThreadQueueEmpty = true;

std::vector<Engine::Action> TakeQueuedActions() {
    const std::scoped_lock lock(queueMutex);
    // Flag and list change under the same lock as in RunOnMainThread, so the flag cannot say empty
    // over an action just pushed.
    localMainThreadQueueEmpty = true;
    return std::exchange(sharedMainThreadQueue, {});
}

const Engine::Lifetime::Enrolment fresh([] { TakeQueuedActions(); });

Engine::Routine RunAfterSeconds(Engine::Action action, float seconds) {
    co_await Engine::Seconds(seconds);
    try {
        if (action) {
            action();
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning("MainThreadUtil - StartWithDelayIEnumerator() - Exception catched: {0}", error.what());
    }
}

Engine::Routine RunAfterFrameEnds(Engine::Action action, int count) {
    // A count of 2 lets two frame ends pass, then the action runs.
    for (; count > 0; --count) {
        co_await Engine::EndOfFrame();
    }
    action();
}

} // namespace

void MainThreadUtil::Create() {
    Engine::Instantiate([](Engine::SceneObject& root) {
        root.SetName("MainThreadUtil");
        root.Add<MainThreadUtil>();
    });
}

void MainThreadUtil::RunOnMainThread(Engine::Action action) {
    if (!action) {
        throw std::invalid_argument("action");
    }
    const std::scoped_lock lock(queueMutex);
    sharedMainThreadQueue.push_back(std::move(action));
    localMainThreadQueueEmpty = false;
}

void MainThreadUtil::StartWithDelay(Engine::Action action, float seconds) {
    instance->StartRoutine(RunAfterSeconds(std::move(action), seconds));
}

void MainThreadUtil::StartAtEndOfFrame(Engine::Action action, int numberOfFrame) {
    try {
        if (numberOfFrame > 0) {
            instance->StartRoutine(RunAfterFrameEnds(std::move(action), numberOfFrame));
        } else {
            action();
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning("MainThreadUtil - StartAtEndOfFrame() - {}", error.what());
    }
}

void MainThreadUtil::OnCreate() {
    // A second dispatcher removes itself and leaves the first in charge; a destroyed one is
    // replaced.
    if (instance && !instance->IsDestroyed()) {
        Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
}

void MainThreadUtil::OnUpdate() {
    if (localMainThreadQueueEmpty) {
        return;
    }
    // The actions run without the lock, so one of them may call RunOnMainThread; what it queues
    // waits for the next update.
    for (const auto& action : TakeQueuedActions()) {
        action();
    }
}

} // namespace Talvek::Utilities
