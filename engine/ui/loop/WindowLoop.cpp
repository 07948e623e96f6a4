#include "engine/ui/loop/WindowLoop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/base/Lifetime.h"
#include "engine/scene/Changes.h"
#include "engine/scene/Scene.h"
#include "engine/system/device/Application.h"
#include "engine/system/device/Window.h"
#include "engine/system/media/Audio.h"
#include "engine/ui/graphics/Painter.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/loop/FrameLoop.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t interrupted = 0;

const Lifetime::Enrolment fresh([] { interrupted = 0; });

/// Asks for an orderly end. Should that hang, a second signal ends the program at once.
void Interrupt(int signal) {
    interrupted = 1;
    std::signal(signal, SIG_DFL);
}

/// Tells the scene what has happened to the window, and answers whether it is still open.
bool PassOn(const Window::News& news) {
    for (const bool hasFocus : news.focusChanges) {
        if (hasFocus != Scene::Current().HasFocus()) {
            FrameLoop::SetFocus(hasFocus);
        }
    }
    if (news.resized) {
        Changes::MarkLayout();
    }
    if (news.exposed) {
        Changes::MarkLook();
    }
    return !news.closed;
}

} // namespace

void RunInWindow() {
    std::signal(SIGINT, Interrupt);
    std::signal(SIGTERM, Interrupt);

    Window window;
    if (const Sprite icon = Sprite::Icon("app")) {
        window.SetIcon(*icon.texture);
    }
    Audio::Open();
    Changes::MarkLayout();

    Painter painter;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (interrupted == 0 && !Application::IsQuitRequested() && PassOn(window.Poll())) {
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        FrameLoop::Step(elapsed.count(), [&] { window.Present(painter.PaintScene()); });

        // A late frame is not made up for by hurrying the next ones.
        const auto period = Clock::duration(std::chrono::seconds(1)) / Application::TargetFrameRate();
        nextFrame = std::max(nextFrame + period, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    FrameLoop::Shutdown();
    Audio::Close();
}

} // namespace Engine
