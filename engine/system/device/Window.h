#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/system/drawing/Renderer.h"

union SDL_Event;

namespace Engine {

/// The program's window. It queues what the player does for `Input`, and keeps `Screen` fitted to its size.
class Window {
public:
    /// What has happened to the window itself.
    struct News {
        /// Each gain and loss of the focus, in order.
        std::vector<bool> focusChanges;
        bool resized = false;
        bool exposed = false;
        bool closed = false;
    };

    /// Throws `std::runtime_error` when there is no display.
    Window();

    void SetIcon(const Texture& icon);
    [[nodiscard]] News Poll();
    /// Draws nothing while the window is minimised.
    void Present(const DrawList& list);

private:
    struct Display {
        Display();
        Display(const Display&) = delete;
        Display& operator=(const Display&) = delete;
        ~Display();
    };

    void Handle(const SDL_Event& event, News& news);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    /// From the desktop's points, of which a dense screen has fewer than pixels.
    [[nodiscard]] Vec2 ToScreen(int x, int y) const;

    Display display;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle;
    Renderer renderer;
    /// The system's id of each finger that is down, at the index that the game knows it by.
    std::vector<std::optional<std::int64_t>> fingers;
    Subscription wanted;
};

} // namespace Engine
