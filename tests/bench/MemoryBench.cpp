#include <sys/resource.h>

#include "engine/scene/Time.h"
#include "engine/system/media/Audio.h"
#include "engine/ui/loop/FrameLoop.h"
#include "tests/bench/Measure.h"
#include "tests/bench/Stage.h"
#include "tests/bench/WholeGame.h"
#include "tools/driver/Player.h"

namespace Testing {
namespace {

using namespace Engine;

struct Peaks {
    double after50 = 0;
    double after200 = 0;
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

Peaks PlayInWindow() {
    // Enough to draw every picture and text, at rest and on the move, in a fraction of the time.
    constexpr int FramesToADrawing = 8;
    WholeGame game;
    game.Launch();
    Stage stage;
    Audio::Open();
    FrameLoop::OnBeforeInput.Connect([&] {
        if (Time::Frame() % FramesToADrawing == 0) {
            stage.Draw();
        }
    });
    Tools::Play(*game.driver, 50);
    const double after50 = PeakMegabytes();
    Tools::Play(*game.driver, 150);
    return {after50, PeakMegabytes()};
}

Comparison PeakAgainstBareWindow() {
    constexpr double Allowance = 100;
    const double bare = InOwnProcess([] {
        BareWindow().Frame();
        return PeakMegabytes();
    });
    return {PlayInWindow().after200, bare + Allowance};
}

Comparison LatePeakAgainstEarlyOne() {
    const auto [after50, after200] = PlayInWindow();
    return {after200, after50};
}

} // namespace

std::vector<Target> MemoryTargets() {
    return {{"memory/peak", 1, PeakAgainstBareWindow, "MB"}, {"memory/level", 1.05, LatePeakAgainstEarlyOne, "MB"}};
}

} // namespace Testing
