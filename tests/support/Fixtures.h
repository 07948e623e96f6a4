#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/system/input/Input.h"
#include "engine/system/storage/TemporaryFolder.h"
#include "tests/support/SavedEnvironment.h"

namespace Testing {

using Engine::TemporaryFolder;

/// Collects the log, and fails the test for each warning or error that the test has not taken.
class LogWatcher {
public:
    LogWatcher();
    ~LogWatcher();

    /// Takes the warnings, errors and exceptions that contain `text`, and counts them.
    int Take(std::string_view text);
    /// Whether any line of any level contains `text`.
    [[nodiscard]] bool Contains(std::string_view text) const;
    /// Fails the test now for each problem that has not been taken.
    void Report();

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> problems;
    Engine::Log::HookHandle hook;
};

/// SDL's video on a display that shows nothing, so that the engine behaves as it does in a window, for as long as it
/// lives. `available` is false where SDL cannot start it.
class OffscreenVideo {
public:
    OffscreenVideo();
    ~OffscreenVideo();
    OffscreenVideo(const OffscreenVideo&) = delete;
    OffscreenVideo& operator=(const OffscreenVideo&) = delete;

    bool available = false;
};

/// The real engine without a window: an empty data folder, a watched log, an English user in UTC and a wall clock that
/// moves only with the frames. The test is one run of the program: at its end every process-wide instance and default
/// is as a fresh process has it, whatever the test changed.
class EngineTest : public testing::Test {
public:
    static constexpr float FrameSeconds = 1.F / 60;
    static Engine::DateTime StartTime();

    EngineTest();
    ~EngineTest() override;

    /// Ends this run of the program as its owner does, and starts the next one in the same process, on the same data
    /// folder and at the same time of the wall clock.
    void Restart();

    /// Game time does not run ahead while a web request is out: each frame ends with every reply delivered.
    static void Frames(int count = 1, float secondsEach = FrameSeconds);
    static void Wait(float seconds);
    /// Runs frames until `done` holds; false after `limit` seconds of game time.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& done, float limit = 60);

    /// Real touches, in screen units: whatever covers the point gets them.
    static void Tap(Engine::Vec2 point);
    static void Tap(const Engine::SceneObject& object);
    static void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);
    static void Press(Engine::Key key);
    static void Type(const std::string& text);

    /// A new top-level object with one component, which `setUp` may wire before any hook runs.
    template <class T>
    static T& Spawn(const std::function<void(T&)>& setUp = [](T&) {}) {
        return Engine::Instantiate([&](Engine::SceneObject& root) { setUp(root.Add<T>()); }).template Require<T>();
    }

    TemporaryFolder data;
    LogWatcher log;

private:
    void Begin(Engine::DateTime now);

    /// Such as the locale or the keys of the outside services, which the test may change.
    SavedEnvironment environment;
    /// Last, so that the resets run while the log is watched and the folder is there.
    Engine::Lifetime run;
};

} // namespace Testing
