#pragma once

#include <memory>

#include "engine/system/drawing/DrawList.h"
#include "engine/system/drawing/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

/// Shows draw lists in a window: through the graphics driver where there is one, and else through `Rasterize`.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);

    /// The window's size in real pixels.
    [[nodiscard]] Vec2 OutputSize() const;
    void Present(const DrawList& list);
    /// For when the driver says that its render targets, or else all its textures, have lost what they held.
    void Forget(bool everyTexture);

private:
    struct Release {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };
    using Upload = std::unique_ptr<SDL_Texture, Release>;

    [[nodiscard]] Upload Send(const Texture& texture) const;
    void Draw(const DrawList& list);
    /// Draws through `Rasterize`, for a driver without a graphics card.
    void DrawInMemory(const DrawList& list);
    /// Draws the part of `list` that lies within `area` over what the window holds.
    void Redraw(const DrawList& list, const PixelBox& area);
    /// Draws all of `list` into `target`, the window itself when that is null.
    void DrawWhole(const DrawList& list, SDL_Texture* target);
    /// Draws all of `list` into `kept`, so that a copy of it shows what `DrawWhole` would have drawn.
    void DrawKept(const DrawList& list, int height);
    void Clear();
    void Submit(const DrawList::State& state, std::span<const DrawList::Vertex> vertices, const PixelBox& clip);
    /// Makes sure that `kept` has the window's size, and answers whether the driver can draw into it.
    [[nodiscard]] bool Keep(Vec2 size);
    SDL_Texture* Uploaded(const TexturePtr& texture);

    std::unique_ptr<SDL_Renderer, Release> device;
    bool accelerated = false;
    /// Whether the driver counts the rows of a texture from the bottom and those of the window from the top.
    bool flipsTargets = false;
    TextureCache<Upload> uploads;
    /// The frame that `kept` holds the pixels of, while the frames since have changed little from it; else the last
    /// one.
    DrawList recorded;
    Upload kept;
    bool keptIsCurrent = false;
    /// What `DrawInMemory` draws in, of the window's size.
    Upload canvas;
    /// Whether `canvas` holds the pixels of `recorded`.
    bool canvasIsCurrent = false;
};

} // namespace Engine
