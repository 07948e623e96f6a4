#include "engine/system/drawing/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/system/drawing/ChangedArea.h"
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

// Without a graphics card the driver takes and frees megabytes in every frame, in blocks of up to 64 KB. Handing them
// back to the system each time would triple what a frame costs. Larger blocks, such as pictures, are mapped on their
// own: among the driver's, each one that goes would leave a hole that a picture of another size cannot fill, and the
// heap would grow through a long game by some 10 MB.
void KeepFreedMemory() {
    constexpr int Megabyte = 1 << 20;
    constexpr int OwnMappingBytes = 128 << 10;
    mallopt(M_TRIM_THRESHOLD, 32 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
}

SDL_Rect ToRect(const PixelBox& box) {
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

PixelBox Overlap(const PixelBox& one, const PixelBox& other) {
    return {.left = std::max(one.left, other.left),
            .top = std::max(one.top, other.top),
            .right = std::min(one.right, other.right),
            .bottom = std::min(one.bottom, other.bottom)};
}

/// Whether `texture` is there and has `size`.
bool HasSize(SDL_Texture* texture, Vec2 size) {
    int width = 0;
    int height = 0;
    return texture && SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0 &&
           static_cast<float>(width) == size.x && static_cast<float>(height) == size.y;
}

bool IsEmpty(const PixelBox& box) {
    return box.left >= box.right || box.top >= box.bottom;
}

/// The share of the window up to which a change is drawn alone. Beyond it, drawing everything costs hardly more.
constexpr std::int64_t SmallChangeShare = 4;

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
    flipsTargets = std::string_view(info.name).starts_with("opengl");
}

Vec2 Renderer::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::Present(const DrawList& list) {
    if (accelerated) {
        Draw(list);
    } else {
        DrawInMemory(list);
    }
    SDL_RenderPresent(device.get());
    uploads.EndFrame();
}

// Each frame after the loss would otherwise be drawn over whatever the kept texture holds then.
void Renderer::Forget(bool everyTexture) {
    keptIsCurrent = false;
    canvasIsCurrent = false;
    if (everyTexture) {
        kept.reset();
        canvas.reset();
        uploads.Clear();
    }
}

Renderer::Upload Renderer::Send(const Texture& texture) const {
    Upload upload(SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                    texture.Height()));
    SDL_SetTextureScaleMode(upload.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(upload.get(), nullptr, Premultiplied(texture.Pixels()).data(), texture.Width() * 4);
    return upload;
}

// Without a graphics card, drawing the whole window costs several milliseconds. A frame that differs little from the
// last still one, such as at the blink of a caret, is a copy of that frame, kept in a texture, with the changed box
// drawn over it; what the window shows after a swap cannot be relied on.
void Renderer::Draw(const DrawList& list) {
    const Vec2 size = OutputSize();
    const auto pixels = static_cast<std::int64_t>(size.x) * static_cast<std::int64_t>(size.y);
    const std::optional<PixelBox> area = ChangedArea(recorded, list, pixels / SmallChangeShare);
    if (!area || !Keep(size)) {
        // While the screen moves, the copy would only take memory.
        kept.reset();
        keptIsCurrent = false;
        DrawWhole(list, nullptr);
        recorded = list;
        return;
    }
    if (!std::exchange(keptIsCurrent, true)) {
        DrawKept(list, static_cast<int>(size.y));
        recorded = list;
    }
    SDL_SetRenderTarget(device.get(), nullptr);
    SDL_RenderSetClipRect(device.get(), nullptr);
    SDL_RenderCopyEx(device.get(), kept.get(), nullptr, nullptr, 0, nullptr,
                     flipsTargets ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    Redraw(list, *area);
}

// SDL's own fallback rounds vertices to whole pixels and does not filter, which ruins edges and text. The frame is
// drawn straight into a texture of the window's size that lasts from frame to frame: one made for each frame would
// have its megabytes mapped, touched page by page and handed back to the system every time. The software driver's
// texture is memory of its own, which keeps the last frame, so a frame that differs from it only within a small box,
// such as at the blink of a caret, draws that box alone.
void Renderer::DrawInMemory(const DrawList& list) {
    const Vec2 size = OutputSize();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    if (!HasSize(canvas.get(), size)) {
        canvas.reset(
            SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height));
        SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
        canvasIsCurrent = false;
    }
    const PixelBox window{.right = width, .bottom = height};
    const auto area = std::exchange(canvasIsCurrent, false)
                          ? ChangedArea(recorded, list, static_cast<std::int64_t>(width) * height / SmallChangeShare)
                          : std::nullopt;
    const PixelBox box = Overlap(area.value_or(window), window);
    if (!canvas) {
        return;
    }
    if (!IsEmpty(box)) {
        const SDL_Rect rect = ToRect(box);
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(canvas.get(), &rect, &pixels, &pitch) != 0) {
            return;
        }
        // The last row of a box may end before the texture's rows do.
        const auto count = (static_cast<std::size_t>(pitch) * (rect.h - 1)) + (static_cast<std::size_t>(rect.w) * 4);
        Rasterize(list, {.bytes = {static_cast<std::uint8_t*>(pixels), count},
                         .width = rect.w,
                         .height = rect.h,
                         .pitch = pitch,
                         .left = box.left,
                         .top = box.top});
        SDL_UnlockTexture(canvas.get());
    }
    canvasIsCurrent = true;
    recorded = list;
    SDL_RenderCopy(device.get(), canvas.get(), nullptr, nullptr);
}

void Renderer::Redraw(const DrawList& list, const PixelBox& area) {
    if (!IsEmpty(area)) {
        const SDL_Rect rect = ToRect(area);
        const auto [red, green, blue, alpha] = Pack(DrawList::Background);
        SDL_RenderSetClipRect(device.get(), &rect);
        SDL_SetRenderDrawBlendMode(device.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(device.get(), red, green, blue, alpha);
        SDL_RenderFillRect(device.get(), &rect);
    }
    for (const DrawList::Batch& batch : list.Batches()) {
        if (const PixelBox clip = Overlap(batch.state.clip, area); !IsEmpty(clip)) {
            Submit(batch.state, list.Vertices(batch), clip);
        } else if (batch.state.texture) {
            // Still in use, so that it is not sent again later.
            Uploaded(batch.state.texture);
        }
    }
}

void Renderer::DrawWhole(const DrawList& list, SDL_Texture* target) {
    SDL_SetRenderTarget(device.get(), target);
    Clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        Submit(batch.state, list.Vertices(batch), batch.state.clip);
    }
}

// An edge that runs through the centres of a row of pixels covers that row or the next one according to which way
// the driver counts rows. Where a texture's rows run the other way, the frame is drawn into it upside down and turned
// over as it is copied, so that the same pixels are covered as in the window.
void Renderer::DrawKept(const DrawList& list, int height) {
    if (!flipsTargets) {
        DrawWhole(list, kept.get());
        return;
    }
    SDL_SetRenderTarget(device.get(), kept.get());
    Clear();
    std::vector<DrawList::Vertex> mirrored;
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto vertices = list.Vertices(batch);
        mirrored.assign(vertices.begin(), vertices.end());
        for (DrawList::Vertex& vertex : mirrored) {
            vertex.position.y = static_cast<float>(height) - vertex.position.y;
        }
        const PixelBox& clip = batch.state.clip;
        Submit(batch.state, mirrored,
               {.left = clip.left, .top = height - clip.bottom, .right = clip.right, .bottom = height - clip.top});
    }
}

void Renderer::Clear() {
    const auto [red, green, blue, alpha] = Pack(DrawList::Background);
    SDL_SetRenderDrawColor(device.get(), red, green, blue, alpha);
    SDL_RenderClear(device.get());
}

bool Renderer::Keep(Vec2 size) {
    if (HasSize(kept.get(), size)) {
        return true;
    }
    keptIsCurrent = false;
    kept.reset(SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                 static_cast<int>(size.x), static_cast<int>(size.y)));
    if (kept) {
        SDL_SetTextureBlendMode(kept.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept.get(), SDL_ScaleModeNearest);
    }
    return kept != nullptr;
}

SDL_Texture* Renderer::Uploaded(const TexturePtr& texture) {
    return uploads.Get(texture, {}, texture->Width() * texture->Height(), [&] { return Send(*texture); }).get();
}

void Renderer::Submit(const DrawList::State& state, std::span<const DrawList::Vertex> vertices, const PixelBox& clip) {
    SDL_Texture* upload = nullptr;
    if (const TexturePtr& texture = state.texture) {
        upload = Uploaded(texture);
        if (!upload) {
            return;
        }
        SDL_SetTextureBlendMode(upload, BlendMode(state.blended));
    } else {
        SDL_SetRenderDrawBlendMode(device.get(), BlendMode(state.blended));
    }

    const SDL_Rect rect = ToRect(clip);
    SDL_RenderSetClipRect(device.get(), &rect);

    constexpr int Stride = sizeof(DrawList::Vertex);
    const DrawList::Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(device.get(), upload, &first.position.x, Stride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), Stride, &first.uv.x, Stride,
                          static_cast<int>(vertices.size()), nullptr, 0, 0);
}

} // namespace Engine
