#include <chrono>
#include <ctime>
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/system/device/Screen.h"
#include "engine/system/device/Window.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Painter.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/loop/FrameLoop.h"
#include "engine/ui/text/Label.h"

namespace Engine {
namespace {

constexpr int Tiles = 75;
constexpr int TilesPerRow = 5;

/// Four objects: a shadow, a card, an icon and a caption.
void BuildTile(SceneObject& tile, int number) {
    tile.Add<LayoutElement>(LayoutElement::Wishes{.flexibleWidth = 1, .flexibleHeight = 1});
    auto& shadow = tile.Add<Image>();
    shadow.SetColor(Colors::Black.WithAlpha(0.2F));
    shadow.SetCornerRadius(24);
    auto& card = tile.AddChild("card").Add<Image>();
    card.SetCornerRadius(24);
    card.Transform().Stretch({.bottom = 8});
    auto& icon = tile.AddChild("icon").Add<Image>();
    icon.SetSprite(Sprite::Icon("coin"));
    icon.Transform().Pin(Anchor::Left, {72, 72}, {12, 4});
    auto& caption = tile.AddChild("caption").Add<Label>(std::to_string(number * 7));
    caption.SetColor(Colors::Black);
    caption.Transform().Stretch({.left = 84});
}

void BuildBoard(SceneObject& root) {
    root.Add<Image>();
    root.Add<GradientFill>().SetGradient({{Color::Hex(0x6A4CF0), Color::Hex(0x2F8FE8)}});
    root.Add<VerticalLayoutGroup>(StackStyle{.spacing = 12, .padding = Insets::All(24), .fillAcross = true});
    for (int first = 0; first < Tiles; first += TilesPerRow) {
        SceneObject& row = root.AddChild("row");
        row.Add<HorizontalLayoutGroup>(StackStyle{.spacing = 12});
        row.Add<LayoutElement>(LayoutElement::Wishes{.flexibleHeight = 1});
        for (int number = first; number < first + TilesPerRow; ++number) {
            BuildTile(row.AddChild("tile"), number);
        }
    }
}

/// About 300 objects in a window that needs no display.
class Stage {
public:
    Stage() : board(Instantiate(BuildBoard)) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        window.emplace();
        AnimatedFrame();
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() {
        board.Destroy();
        FrameLoop::Step(0);
    }

    void StillFrame() {
        FrameLoop::Step(1.F / 60, [this] {
            window->Present(painter.PaintScene());
            AwaitDriver();
        });
    }

    /// Slides the whole board, as a screen transition does.
    void AnimatedFrame() {
        board.Transform().SetAnchoredPosition({static_cast<float>(Time::Frame() % 20) + 1, 0});
        StillFrame();
    }

    [[nodiscard]] DrawList Snapshot() { return painter.PaintScene(); }
    [[nodiscard]] static SDL_Renderer* Device() { return SDL_GetRenderer(SDL_GL_GetCurrentWindow()); }

    /// Reading a pixel waits until the driver has drawn everything.
    static void AwaitDriver() {
        const SDL_Rect corner{0, 0, 1, 1};
        std::uint32_t pixel = 0;
        SDL_RenderReadPixels(Device(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

private:
    SceneObject& board;
    std::optional<Window> window;
    Painter painter;
};

/// Submits ready-made geometry and does nothing else.
class BareLoop {
public:
    explicit BareLoop(const DrawList& list) {
        for (const DrawList::Batch& batch : list.Batches()) {
            Call& call =
                calls.emplace_back(Call{.texture = Upload(batch.state.texture.get()),
                                        .blend = batch.state.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE});
            for (const auto& [position, color, uv] : list.Vertices(batch)) {
                call.vertices.push_back(
                    {{position.x, position.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
            }
        }
    }

    void Frame() const {
        SDL_Renderer* device = Stage::Device();
        SDL_RenderClear(device);
        for (const Call& call : calls) {
            SDL_SetRenderDrawBlendMode(device, call.blend);
            SDL_RenderGeometry(device, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                               nullptr, 0);
        }
        SDL_RenderPresent(device);
        Stage::AwaitDriver();
    }

private:
    struct Call {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        std::vector<SDL_Vertex> vertices;
    };

    /// The device frees its textures when it goes.
    SDL_Texture* Upload(const Texture* texture) {
        SDL_Texture*& upload = uploads[texture];
        if (texture && !upload) {
            upload = SDL_CreateTexture(Stage::Device(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture->Width(), texture->Height());
            SDL_UpdateTexture(upload, nullptr, texture->Pixels().data(), texture->Width() * 4);
            SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(upload, SDL_ScaleModeLinear);
        }
        return upload;
    }

    std::map<const Texture*, SDL_Texture*> uploads;
    std::vector<Call> calls;
};

double WallSeconds(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorSeconds(const Action& work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// The ratio should stay at or below 1.3.
void FrameAgainstBareLoop(benchmark::State& state) {
    Stage stage;
    if (!Stage::Device()) {
        state.SkipWithError("There is no OpenGL.");
        return;
    }
    const DrawList list = stage.Snapshot();
    const BareLoop loop(list);
    loop.Frame();
    double engine = 0;
    double bare = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        engine += WallSeconds([&] { stage.AnimatedFrame(); });
        bare += WallSeconds([&] { loop.Frame(); });
    }
    const DrawList::Batch& last = list.Batches().back();
    state.counters["batches"] = static_cast<double>(list.Batches().size());
    state.counters["triangles"] = static_cast<double>(last.first + last.count) / 3;
    state.counters["engine_ms"] = {engine * 1000, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bare * 1000, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = engine / bare;
}
BENCHMARK(FrameAgainstBareLoop)->Iterations(200)->Unit(benchmark::kMillisecond);

/// The ratio should stay below 0.05.
void StillAgainstAnimatedFrame(benchmark::State& state) {
    Stage stage;
    double animated = 0;
    double still = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        animated += ProcessorSeconds([&] { stage.AnimatedFrame(); });
        still += ProcessorSeconds([&] { stage.StillFrame(); });
    }
    state.counters["ratio"] = still / animated;
}
BENCHMARK(StillAgainstAnimatedFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
