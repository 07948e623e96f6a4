/*
 * Times the program from its start until the home screen shows, and compares that with opening a
 * bare window or with a launch on a smaller pack. Launch runs MillisecondsToHome in a fresh
 * process on a new data folder, and adds the time to load the real program, which a forked copy
 * cannot show. The parent only prepares packs and folders; the game itself starts in the copies.
 */
#include <chrono>
#include <cstdio>

#include <unistd.h>

#include "engine/system/device/Application.h"
#include "engine/ui/loop/FrameLoop.h"
#include "engine/ui/loop/WindowLoop.h"
#include "tests/bench/Measure.h"
#include "tests/bench/Stage.h"
#include "tests/bench/WholeGame.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Sight.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr int Rounds = 7;
constexpr int LargeQuizCount = 10'000 / WholeGame::QuestionsPerQuiz;

// First starts on an empty data folder, Later on the folder that a first launch has left behind.
enum class Visit { First, Later };

bool HomeShows() {
    // This is also true while there is no current screen, so the scene is searched only once the
    // home screen is the current one.
    if (Tools::GameState::Read().screen != "Home") {
        return false;
    }
    const Tools::Sight sight;
    const SceneObject* home = sight.Find("[Screen] Home");
    return home && sight.Shows(*home);
}

/// A copy of this process has its libraries already, so their loading is timed on the real program and added.
double LoadingMilliseconds() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brindlemoor");
    return Milliseconds([&] {
        RunInCopy(
            [&] {
                // The help text goes to /dev/null to keep it out of the results table. On success
                // execl does not return, and the program's own exit status decides whether
                // RunInCopy throws; the throw below is reached only when one of the two calls
                // fails.
                if (std::freopen("/dev/null", "w", stdout)) {
                    execl(program.c_str(), program.c_str(), "--help", nullptr);
                }
                throw std::runtime_error(fmt::format("Cannot run {}", program.string()));
            },
            {});
    });
}

/// Does what `main` does, until a frame with the home screen has been drawn.
double MillisecondsToHome(const App::Options& options) {
    UseOffscreenDevices();
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double, std::milli> elapsed{};
    const App::Program program(options);
    FrameLoop::OnBeforeInput.Connect([&] {
        AwaitDriver();
        // Taken before HomeShows is asked, so that the final check is not part of the result.
        elapsed = std::chrono::steady_clock::now() - start;
        if (HomeShows()) {
            Application::Quit();
        }
    });
    RunInWindow();
    return elapsed.count();
}

double Launch(const WholeGame& game, Visit visit) {
    const auto launch = [](const App::Options& options) {
        return InOwnProcess([&] { return MillisecondsToHome(options); });
    };
    const TemporaryFolder data;
    App::Options options = game.options;
    options.dataFolder = data.Path();
    // This launch runs for Later too, because it fills the folder that the second launch starts
    // from.
    const double first = launch(options);
    return LoadingMilliseconds() + (visit == Visit::First ? first : launch(options));
}

double BareLaunch() {
    // The start-up queue takes one of its fifteen steps in each frame, and one more frame to end.
    constexpr int QueueFrames = 16;
    constexpr double FrameMilliseconds = 1000. / 60;
    const double opening = InOwnProcess([] {
        // Declared outside the timed work, so that closing the window is not counted.
        std::optional<BareWindow> window;
        return Milliseconds([&] { window.emplace().Frame(); });
    });
    // The 16 frames at 60 a second add about 267 ms to the yardstick.
    return opening + QueueFrames * FrameMilliseconds;
}

Comparison AgainstBareWindow(Visit visit) {
    const WholeGame game;
    return InTurn(
        Rounds, [&] { return Launch(game, visit); }, BareLaunch);
}

Comparison LargeAgainstStarterPack(Visit visit) {
    const WholeGame large(LargeQuizCount);
    const WholeGame starter;
    return InTurn(
        Rounds, [&] { return Launch(large, visit); }, [&] { return Launch(starter, visit); });
}

} // namespace

std::vector<Target> LaunchTargets() {
    return {{"launch/first", 1.5, [] { return AgainstBareWindow(Visit::First); }},
            {"launch/later", 1.5, [] { return AgainstBareWindow(Visit::Later); }},
            {"launch/10000-questions/first", 1.5, [] { return LargeAgainstStarterPack(Visit::First); }},
            {"launch/10000-questions/later", 1.5, [] { return LargeAgainstStarterPack(Visit::Later); }}};
}

} // namespace Testing
