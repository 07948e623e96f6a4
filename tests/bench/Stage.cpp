/*
 * Opens windows without a display and draws frames in them, either through the game's own painter
 * and frame loop or with bare SDL calls as a yardstick. Every drawn frame ends in AwaitDriver, so
 * its time includes the driver's work and not just the queueing of commands. BareLoop draws with
 * the renderer of whichever window holds the current OpenGL context, so a window must be open
 * before one is made.
 */
#include "tests/bench/Stage.h"

#include <stdexcept>

#include "engine/scene/Changes.h"
#include "engine/ui/loop/FrameLoop.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr int Width = 540;
constexpr int Height = 960;

SDL_Renderer* Device() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) {
        throw std::runtime_error("There is no OpenGL.");
    }
    return SDL_GetRenderer(window);
}

} // namespace

void UseOffscreenDevices() {
    // SDL reads the driver hints when it starts its video and audio, so they must be set before
    // that. The override priority also beats environment variables of the same name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_DISPLAY_USABLE_BOUNDS, "0,0,1920,1080");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
}

void AwaitDriver() {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    // Reading back even one pixel makes the driver finish the drawing queued before it.
    SDL_RenderReadPixels(Device(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Stage::Stage() {
    UseOffscreenDevices();
    // The window is optional so that it opens only here, after the hints; a plain member would
    // open before this body ran.
    window.emplace();
    Changes::MarkLayout();
    Frame();
}

void Stage::Draw() {
    window->Present(painter.PaintScene());
    AwaitDriver();
}

void Stage::Frame() {
    FrameLoop::Step(1.F / 60, [this] { Draw(); });
}

BareWindow::BareWindow() {
    UseOffscreenDevices();
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window.reset(SDL_CreateWindow("Bare", 0, 0, Width, Height, 0));
    // The renderer is declared after its window and is therefore destroyed first.
    device.reset(SDL_CreateRenderer(window.get(), -1, 0));
}

void BareWindow::Frame() {
    SDL_PumpEvents();
    SDL_RenderClear(device.get());
    SDL_RenderPresent(device.get());
    AwaitDriver();
}

// Copies the list into SDL's own form ahead of time, so that Frame does no conversion. Clip edges
// become a corner and a size: 10, 20, 110, 70 turns into x 10, y 20, width 100, height 50.
BareLoop::BareLoop(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto& [left, top, right, bottom] = batch.state.clip;
        Call& call = calls.emplace_back(Call{.texture = Upload(batch.state.texture.get()),
                                             .blend = batch.state.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE,
                                             .clip = {left, top, right - left, bottom - top}});
        for (const auto& [position, color, uv] : list.Vertices(batch)) {
            call.vertices.push_back({{position.x, position.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
        }
    }
}

void BareLoop::Frame() const {
    SDL_Renderer* device = Device();
    SDL_RenderClear(device);
    for (const Call& call : calls) {
        // SDL takes the blend mode from the texture if there is one, and from the renderer
        // otherwise.
        if (call.texture) {
            SDL_SetTextureBlendMode(call.texture, call.blend);
        } else {
            SDL_SetRenderDrawBlendMode(device, call.blend);
        }
        SDL_RenderSetClipRect(device, &call.clip);
        // Without indices SDL takes the vertices three by three as triangles.
        SDL_RenderGeometry(device, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()), nullptr,
                           0);
    }
    SDL_RenderPresent(device);
    AwaitDriver();
}

SDL_Texture* BareLoop::Upload(const Texture* texture) {
    // The reference into the map lets a texture shared by several batches be uploaded once. A null
    // texture stays null, for plain coloured geometry.
    SDL_Texture*& upload = uploads[texture];
    if (texture && !upload) {
        upload = SDL_CreateTexture(Device(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                   texture->Height());
        // The pitch is in bytes, four to a pixel: a row of 256 pixels takes 1024.
        SDL_UpdateTexture(upload, nullptr, texture->Pixels().data(), texture->Width() * 4);
        SDL_SetTextureScaleMode(upload, SDL_ScaleModeLinear);
    }
    return upload;
}

} // namespace Testing
