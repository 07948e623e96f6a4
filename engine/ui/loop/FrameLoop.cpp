#include "engine/ui/loop/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/system/media/Audio.h"
#include "engine/system/net/Http.h"
#include "engine/system/storage/Preferences.h"
#include "engine/system/storage/Saves.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace Engine::FrameLoop {
namespace {

/// In real time, and as long as a web request waits unless it is told otherwise. A reply from this machine comes far
/// sooner, and one that has not come by then may never come.
constexpr TimeSpan LongestWaitForReply = std::chrono::seconds(10);

struct Deferred {
    Action action;
    double due = 0;
};

std::vector<Deferred> deferred;
PointerRouter pointerRouter;

const Lifetime::Enrolment fresh([] {
    deferred.clear();
    pointerRouter = {};
});

void RunDeferred() {
    const auto waiting =
        std::ranges::stable_partition(deferred, [](const Deferred& each) { return each.due <= Time::RealNow(); });
    const std::vector due(std::move_iterator(deferred.begin()), std::move_iterator(waiting.begin()));
    deferred.erase(deferred.begin(), waiting.begin());
    for (const Deferred& each : due) {
        Log::Guard(each.action);
    }
}

/// Start hooks read sizes, and what they build is laid out in turn.
void LayOutAndStart() {
    do {
        Layout::RebuildSceneIfChanged();
    } while (Scene::Current().RunStartHooks());
}

void SaveWhatIsLeft() {
    Log::Guard(Preferences::Save);
    Saves::Retry();
}

} // namespace

void Step(float seconds, const Action& draw) {
    Scene& scene = Scene::Current();
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    OnBeforeInput.Raise();
    Audio::Advance(seconds);
    Http::Poll();
    RunDeferred();
    pointerRouter.Dispatch();

    LayOutAndStart();
    scene.Update();
    scene.LateUpdate();
    // What this frame has made starts before it is first drawn, so that it never shows unfilled.
    LayOutAndStart();

    if (std::exchange(Changes::look, false) && draw) {
        draw();
    }
    scene.EndFrame();
}

void StepSimulated(float seconds) {
    WallClock::Advance(FromSeconds(seconds));
    Step(seconds);
    while (Http::HasPendingCallsSentWithin(LongestWaitForReply)) {
        Http::WaitForActivity(std::chrono::milliseconds(20));
        Http::Poll();
    }
}

void Defer(Action action, float realSeconds) {
    deferred.push_back({std::move(action), Time::RealNow() + realSeconds});
}

void SetFocus(bool hasFocus) {
    Scene::Current().SetFocus(hasFocus);
    if (!hasFocus) {
        // Neither a held control nor one that reads the fingers takes what follows for a release.
        pointerRouter.CancelTouches();
        SaveWhatIsLeft();
    }
}

void Shutdown() {
    SetFocus(false);
    Scene::Current().Quit();
    deferred.clear();
    SaveWhatIsLeft();
}

} // namespace Engine::FrameLoop
