/*
 * Runs coroutines over many frames. A `RoutineRun` owns the outermost routine and remembers the
 * innermost suspended one; a `Wait` writes its terms into that run, and `ResumeIfDue` checks them
 * on later calls. Awaiting another routine passes control down to it, and its end passes control
 * back to the caller.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Frame steps are floats, so sixty sixtieths fall a hair short of a second.
constexpr double Tolerance = 1e-5;

} // namespace

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

Routine::Handle Routine::await_suspend(Handle caller) {
    // The awaited routine needs the run before it starts, because its first `Wait` writes through
    // this pointer.
    handle.promise().run = caller.promise().run;
    handle.promise().caller = caller;
    return handle;
}

void Routine::await_resume() const {
    if (handle.promise().exception) {
        std::rethrow_exception(handle.promise().exception);
    }
}

void Wait::await_suspend(Routine::Handle routine) const {
    RoutineRun& run = *routine.promise().run;
    run.innermost = routine;
    run.wait = *this;
    run.waitFrame = Time::Frame();
}

Wait NextFrame() {
    return Seconds(0);
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, Time::Now() + seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::RealNow() + seconds};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

RoutineRun::RoutineRun(Routine routine, Life life)
    : routine(std::move(routine)), life(life), innermost(this->routine.handle) {
    this->routine.handle.promise().run = this;
}

void RoutineRun::Resume() {
    innermost.resume();
    if (routine.handle.done()) {
        // Nothing awaits the outermost routine, so an exception stored in its promise surfaces
        // only here.
        Log::Guard([this] { routine.await_resume(); });
    }
}

void RoutineRun::ResumeIfDue(bool atEndOfFrame) {
    if (!IsRunning() || atEndOfFrame != (wait.kind == Wait::Kind::EndOfFrame)) {
        return;
    }
    const double now = wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now();
    // `NextFrame` is due by time at once, so the frame check holds it back. With the clock at
    // 0.999995, a wait until 1 counts as due.
    if (atEndOfFrame || (Time::Frame() > waitFrame && !(now + Tolerance < wait.until))) {
        Resume();
    }
}

bool RoutineHandle::IsRunning() const {
    const auto held = run.lock();
    return held && held->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto held = run.lock()) {
        held->Stop();
    }
}

} // namespace Engine
