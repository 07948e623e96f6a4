#include "engine/system/drawing/Renderer.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/system/drawing/Rasterizer.h"

namespace Engine {
namespace {

// Colours travel multiplied by their opacity, so that filtering does not darken the edges of an icon.
SDL_BlendMode BlendMode(bool blended) {
    static const SDL_BlendMode over =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return blended ? over : SDL_BLENDMODE_NONE;
}

std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> straight) {
    std::vector pixels(straight.begin(), straight.end());
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
        const int opacity = pixels[pixel + 3];
        for (std::size_t channel = pixel; opacity < 255 && channel < pixel + 3; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * opacity + 127) / 255);
        }
    }
    return pixels;
}

// Without a graphics card the driver takes and frees megabytes in every frame. Handing them back to the system each
// time would double what a frame costs.
void KeepFreedMemory() {
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 32 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 16 * Megabyte);
}

} // namespace

void Renderer::Release::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Renderer::Release::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Renderer::Renderer(SDL_Window& window) {
    KeepFreedMemory();
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    device.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    SDL_RendererInfo info{};
    if (!device || SDL_GetRendererInfo(device.get(), &info) != 0) {
        throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
    }
    accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

Vec2 Renderer::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::Present(const DrawList& list) {
    if (accelerated) {
        const auto [red, green, blue, alpha] = Pack(DrawList::Background);
        SDL_SetRenderDrawColor(device.get(), red, green, blue, alpha);
        SDL_RenderClear(device.get());
        for (const DrawList::Batch& batch : list.Batches()) {
            Submit(batch.state, list.Vertices(batch));
        }
    } else {
        // SDL's own fallback rounds vertices to whole pixels and does not filter, which ruins edges and text.
        SDL_RenderCopy(device.get(), Send(*Rasterize(list, OutputSize())).get(), nullptr, nullptr);
    }
    SDL_RenderPresent(device.get());
    uploads.EndFrame();
}

Renderer::Upload Renderer::Send(const Texture& texture) const {
    Upload upload(SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                    texture.Height()));
    SDL_SetTextureScaleMode(upload.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(upload.get(), nullptr, Premultiplied(texture.Pixels()).data(), texture.Width() * 4);
    return upload;
}

void Renderer::Submit(const DrawList::State& state, std::span<const DrawList::Vertex> vertices) {
    SDL_Texture* upload = nullptr;
    if (const TexturePtr& texture = state.texture) {
        upload = uploads.Get(texture, {}, texture->Width() * texture->Height(), [&] { return Send(*texture); }).get();
        if (!upload) {
            return;
        }
        SDL_SetTextureBlendMode(upload, BlendMode(state.blended));
    } else {
        SDL_SetRenderDrawBlendMode(device.get(), BlendMode(state.blended));
    }

    const auto& [left, top, right, bottom] = state.clip;
    const SDL_Rect clip{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(device.get(), &clip);

    constexpr int Stride = sizeof(DrawList::Vertex);
    const DrawList::Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(device.get(), upload, &first.position.x, Stride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), Stride, &first.uv.x, Stride,
                          static_cast<int>(vertices.size()), nullptr, 0, 0);
}

} // namespace Engine
