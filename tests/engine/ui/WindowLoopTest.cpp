/*
 * Runs the real window loop with SDL's dummy drivers and records what a component hears until the
 * loop ends. A quit request and a signal must both give the same record, which shows one shared
 * way out.
 */
#include "engine/ui/loop/WindowLoop.h"

#include <csignal>
#include <cstdlib>

#include "engine/system/device/Application.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

using WindowLoopTest = Testing::EngineTest;

class Stopper : public Component {
public:
    Action stop;
    // Shared, so that RunAndStopBy can read the record after the loop without touching the
    // component again.
    std::shared_ptr<std::string> heard = std::make_shared<std::string>();

private:
    void OnUpdate() override {
        *heard += "frame ";
        stop();
    }
    void OnApplicationFocus(bool hasFocus) override { *heard += hasFocus ? "" : "unfocused "; }
    void OnApplicationQuit() override { *heard += "quit"; }
};

std::string RunAndStopBy(const Action& stop) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto heard = Testing::EngineTest::Spawn<Stopper>([&](Stopper& stopper) { stopper.stop = stop; }).heard;
    RunInWindow();
    return *heard;
}

TEST_F(WindowLoopTest, AQuitRequestEndsInGoodOrder) {
    EXPECT_EQ(RunAndStopBy(Application::Quit), "frame unfocused quit");
}

TEST_F(WindowLoopTest, ASignalEndsInGoodOrder) {
    EXPECT_EQ(RunAndStopBy([] { std::raise(SIGTERM); }), "frame unfocused quit");
}

TEST_F(WindowLoopTest, WithoutADisplayItSaysSoInsteadOfRunningUnseen) {
    // SDL_VIDEODRIVER goes too, because RunAndStopBy sets it for the whole process and the dummy
    // driver would need no display.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        unsetenv(variable);
    }
    EXPECT_THAT(RunInWindow, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

} // namespace
} // namespace Engine
