#include <csignal>
#include <thread>

#include "engine/system/device/Screen.h"
#include "engine/system/storage/Files.h"
#include "tests/play/Process.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Sight.h"

// Last, because its macros take everyday names.
#include <X11/Xlib.h>

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Engine::Vec2;
using testing::IsEmpty;

/// Sends what a window manager does for a click on the close button.
void AskToClose(const std::string& displayName, Window window) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(displayName.c_str()), XCloseDisplay);
    ASSERT_TRUE(display);
    const auto atom = [&](const char* name) { return XInternAtom(display.get(), name, False); };
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = atom("WM_PROTOCOLS"),
                             .format = 32,
                             .data = {.l = {static_cast<long>(atom("WM_DELETE_WINDOW")), CurrentTime}}}};
    XSendEvent(display.get(), window, False, NoEventMask, &event);
}

/// The real program in a window, on a display of its own.
class WindowTest : public GameTest {
protected:
    /// The display's server clears up only when it is asked to end.
    void TearDown() override { screen.Stop(SIGTERM); }

    /// Gives up after a minute, or when a program has ended.
    bool Await(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 60s;
        while (screen.IsRunning() && (!game || game->IsRunning()) && std::chrono::steady_clock::now() < end) {
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        return done();
    }

    /// A screen takes no input while it moves in, so the input is repeated until it has had its effect.
    bool Repeat(const std::string& input, const std::function<bool()>& done) {
        return Await([&] { return done() || (Xdotool(input), false); });
    }

    std::string Xdotool(const std::string& arguments) const {
        return RunProcess(fmt::format("env DISPLAY={} xdotool {}", display, arguments)).output;
    }

    /// Whether the log has told of that screen last.
    bool IsOn(const std::string& screenName) const {
        const std::string lines = game->Errors();
        const auto at = lines.rfind("TrackPageview() Screen_");
        return at != std::string::npos && lines.substr(at).starts_with("TrackPageview() Screen_" + screenName + " ");
    }

    Process screen{"Xvfb -displayfd 1 -screen 0 800x1100x24 -nolisten tcp -noreset"};
    std::string display;
    std::filesystem::path folder = data.Path() / "player";
    std::optional<Process> game;
};

TEST_F(WindowTest, TakesRealClicksAndKeysAndEndsWellWhenClosed) {
    // A run without a window finds the card, and leaves preferences that are past the tutorials.
    SetContent(Zelto::DailyDataDto{.Questions = {MakeQuestion(1, {"Owl"})}});
    Start();
    const Engine::Rect daily = Tools::Sight().Find("Daily")->Transform().WorldRect();
    // Near its edge, where a click too many does not open the next screen's picture.
    const Vec2 card = Engine::Screen::ToWindow(daily.Center() + Vec2(daily.size.x * 0.46F, 0));
    driver.reset();
    Engine::Files::Write(folder / "preferences.json", Engine::Files::Read(data.Path() / "preferences.json").value());

    // The graphics driver keeps a few bytes, and has been unloaded by the time LeakSanitizer looks for their owner.
    // So they are known only by their allocators, which the game's own code never calls.
    const auto knownLeaks = data.Path() / "known-leaks";
    Engine::Files::Write(knownLeaks, "leak:calloc\nleak:realloc\n");
    setenv("LSAN_OPTIONS", fmt::format("suppressions='{}'", knownLeaks.string()).c_str(), 1);

    ASSERT_TRUE(Await([&] { return screen.Output().ends_with('\n'); })) << screen.Errors();
    display = ":" + WholeLines(screen.Output()).front();
    game.emplace(fmt::format("env -u WAYLAND_DISPLAY DISPLAY={} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
                             "brindlemoor --verbose --data-dir {} --content {}",
                             display, ShellQuoted(folder), ShellQuoted(options.pack)));
    ASSERT_TRUE(Await([&] { return IsOn("Home"); })) << game->Errors();
    const Window window = std::stoul(Xdotool("search --onlyvisible --name Brindlemoor"));
    Xdotool(fmt::format("windowmove {0} 0 0 windowsize --sync {0} 540 960 windowfocus --sync {0}", window));

    ASSERT_TRUE(Repeat(fmt::format("mousemove --window {} {:.0f} {:.0f} click 1", window, card.x, card.y), [&] {
        return IsOn("DailyGame");
    })) << game->Errors();
    EXPECT_TRUE(Repeat("key BackSpace BackSpace BackSpace o w l Return", [&] {
        return Engine::Files::Read(folder / "preferences.json")->find(R"(\"soft\":120)") != std::string::npos;
    })) << game->Errors();

    AskToClose(display, window);
    ASSERT_TRUE(Await([&] { return !game->IsRunning(); }));
    const Outcome outcome = game->Wait();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_THAT(ProblemsIn(outcome.errors), IsEmpty());
}

} // namespace
} // namespace Testing
