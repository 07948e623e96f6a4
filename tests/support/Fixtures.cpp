/*
 * Gives tests a controlled world: an offscreen display, a watched log, a fixed clock and
 * environment, and simulated frames and input. The log watcher turns each unexpected warning or
 * error into a test failure unless the test takes it first. Input helpers queue events and then
 * step frames, because queued input takes effect only as frames run. Simulated time moves with the
 * frames, while RunUntil() limits itself by real time.
 */
#include "tests/support/Fixtures.h"

#include <cstdlib>

#include <SDL.h>

#include "engine/scene/Time.h"
#include "engine/system/storage/Folders.h"
#include "engine/ui/loop/FrameLoop.h"

namespace Testing {

OffscreenVideo::OffscreenVideo() {
    // The override priority makes this win over a driver chosen in the environment, and it must be
    // set before the subsystem is initialised.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    available = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

OffscreenVideo::~OffscreenVideo() {
    // The subsystem is counted by reference, so quitting after a failed start would release a
    // reference that was not taken here.
    if (available) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

using namespace Engine;
using namespace std::chrono_literals;

LogWatcher::LogWatcher()
    : hook(Log::AddHook([this](Log::Level level, std::string_view line) {
          // Lines can come from other threads, so both lists are guarded. Info lines go only into
          // the full list and cannot fail a test.
          const std::scoped_lock lock(mutex);
          lines.emplace_back(line);
          if (level != Log::Level::Info) {
              problems.emplace_back(line);
          }
      })) {}

LogWatcher::~LogWatcher() {
    // The hook goes first, so no line arrives after the final report or while the lists are being
    // destroyed.
    hook.reset();
    Report();
}

void LogWatcher::Report() {
    const std::scoped_lock lock(mutex);
    // The exchange empties the list, so a second report does not repeat the same failures.
    for (const std::string& problem : std::exchange(problems, {})) {
        ADD_FAILURE() << "Unexpected in the log: " << problem;
    }
}

// Removes the matching problems, so they no longer fail the test, and returns how many there were
// so that the test can check the number.
int LogWatcher::Take(std::string_view text) {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::erase_if(problems, [text](const auto& line) { return line.find(text) != line.npos; }));
}

// Searches everything logged, including info lines and problems already taken.
bool LogWatcher::Contains(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(lines, [text](const auto& line) { return line.find(text) != line.npos; });
}

DateTime EngineTest::StartTime() {
    return DateTime::FromCivil(2025, 3, 12, 10h);
}

EngineTest::EngineTest() {
    setenv("TZ", "UTC", 1);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    unsetenv("LANGUAGE");
    // Nothing that a test does may show on the desktop of whoever runs it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    Begin(StartTime());
}

EngineTest::~EngineTest() {
    Scene::Current().Quit();
}

void EngineTest::Begin(DateTime now) {
    WallClock::Set(now);
    EXPECT_TRUE(Folders::UseData(data.Path()));
}

void EngineTest::Restart() {
    // The time is read before the shutdown and set again by Begin(), so a restart does not throw
    // the clock back to StartTime().
    const DateTime now = DateTime::UtcNow();
    FrameLoop::Shutdown();
    { const Lifetime ended; }
    Begin(now);
}

void EngineTest::Frames(int count, float secondsEach) {
    for (int i = 0; i < count; ++i) {
        FrameLoop::StepSimulated(secondsEach);
    }
}

void EngineTest::Wait(float seconds) {
    // Rounding matters because a quotient such as 59.9999 would lose a frame if it were cut off.
    Frames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, float limit) {
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // it is tested before the limit, so success on the last frame still counts.
    for (const double end = Time::RealNow() + limit; !done(); Frames()) {
        if (Time::RealNow() >= end) {
            return false;
        }
    }
    return true;
}

void EngineTest::Tap(Vec2 point) {
    // With no frames the movement loop is skipped, and with it the division by the frame count.
    Drag(point, point, 0);
}

void EngineTest::Tap(const SceneObject& object) {
    Tap(object.Transform().WorldRect().Center());
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    const auto touch = [](TouchPhase phase, Vec2 point) {
        // Each phase gets a frame of its own, so the beginning and the end of a touch are not
        // handled in the same one.
        Input::QueueTouch(0, phase, point);
        Frames();
    };
    touch(TouchPhase::Began, from);
    // Counting from 1 makes the last move land exactly on the target: four frames give 0.25, 0.5,
    // 0.75 and 1.
    for (int i = 1; i <= frames; ++i) {
        touch(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    touch(TouchPhase::Ended, to);
    Frames();
}

void EngineTest::Press(Key key) {
    Input::QueueKey(key, true);
    Input::QueueKey(key, false);
    Frames(2);
}

void EngineTest::Type(const std::string& text) {
    Input::QueueText(text);
    // Text may need several frames to be consumed, so this runs until the queue is empty and then
    // one frame more for its effects.
    while (Input::HasQueuedInput()) {
        Frames();
    }
    Frames();
}

} // namespace Testing
