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

private:
    struct Release {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };
    using Upload = std::unique_ptr<SDL_Texture, Release>;

    [[nodiscard]] Upload Send(const Texture& texture) const;
    void Submit(const DrawList::State& state, std::span<const DrawList::Vertex> vertices);

    std::unique_ptr<SDL_Renderer, Release> device;
    bool accelerated = false;
    TextureCache<Upload> uploads;
};

} // namespace Engine
