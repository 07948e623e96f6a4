#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/system/device/Window.h"
#include "engine/ui/graphics/Painter.h"

namespace Testing {

/// Makes the windows of this process 540 by 960 pixels, without a display, a wait for its refresh or a loudspeaker.
void UseOffscreenDevices();

/// Waits until the graphics driver has drawn all that it was given. Throws where there is no OpenGL.
void AwaitDriver();

/// The game's window, with frames that follow each other without a pause.
class Stage {
public:
    Stage();

    void Draw();
    /// Runs a sixtieth of a second, and draws if that has changed anything.
    void Frame();
    [[nodiscard]] Engine::DrawList Snapshot() { return painter.PaintScene(); }

private:
    std::optional<Engine::Window> window;
    Engine::Painter painter;
};

/// A window of the game's size that SDL opens with nothing of ours.
class BareWindow {
public:
    BareWindow();

    void Frame();

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> device{nullptr, SDL_DestroyRenderer};
};

/// Submits ready-made geometry to the open window and does nothing else.
class BareLoop {
public:
    explicit BareLoop(const Engine::DrawList& list);

    void Frame() const;

private:
    struct Call {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_Rect clip{};
        std::vector<SDL_Vertex> vertices;
    };

    SDL_Texture* Upload(const Engine::Texture* texture);

    /// The device frees its textures when it goes.
    std::map<const Engine::Texture*, SDL_Texture*> uploads;
    std::vector<Call> calls;
};

} // namespace Testing
