/*
 * Paints the same small scene in different ways and counts the pixels that differ, with zero as
 * the accepted result. Paint turns a Look into a draw list, Present puts the list into an
 * offscreen window, and Shown reads the window back for Differing. The reference is a second
 * window that is drawn whole, the output of Rasterize, or the window's own earlier frame. Cases
 * supplies the frame changes for the first two of these, as steps that edit one Look in turn. The
 * tests skip themselves where the window or the driver they need cannot be had.
 */
#include "engine/system/drawing/Renderer.h"

#include <cstring>

#include <SDL.h>
#include <SDL_opengl.h>

#include "engine/base/UncountedLeaks.h"
#include "engine/system/device/Screen.h"
#include "engine/system/device/Window.h"
#include "engine/system/drawing/Rasterizer.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

constexpr Vec2 FirstSize{270, 480};

/// What a frame shows: a picture, a panel of stripes that a clip cuts, and a field with a caret.
struct Look {
    Vec2 size = FirstSize;
    // Moves the picture, the stripes, the field and the caret, but neither the background nor the
    // clips, so a slide also changes which part of the stripes the panel lets through.
    Vec2 offset;
    bool caret = true;
    TexturePtr picture;
    PixelBox panel{.left = 20, .top = 300, .right = 250, .bottom = 420};
};

// The row number added to the pixel number shifts every second row by one cell: pixel 0 gives 0
// and is dark, pixel 8 gives 8 + 1 = 9 and is light. Green is `light` in both kinds of cell, so
// Checks(200) and Checks(120) differ in all 64 pixels.
TexturePtr Checks(std::uint8_t light) {
    std::vector<std::uint8_t> pixels;
    for (int pixel = 0; pixel < 64; ++pixel) {
        const std::uint8_t shade = (pixel + pixel / 8) % 2 == 0 ? 30 : light;
        pixels.insert(pixels.end(), {shade, light, shade, 255});
    }
    return std::make_shared<Texture>(8, 8, std::move(pixels));
}

// Writes the rectangle as two triangles that share the diagonal from min to max, hence six
// vertices with two corners given twice. Texture coordinates run from 0 to 1 whatever the size, so
// the whole texture is stretched over the rectangle.
void AddQuad(DrawList& list, const DrawList::State& state, const Rect& rect, Color color) {
    const Vec2 max = rect.Max();
    const std::array<DrawList::Vertex, 6> corners{{{rect.min, Pack(color), {0, 0}},
                                                   {{max.x, rect.min.y}, Pack(color), {1, 0}},
                                                   {max, Pack(color), {1, 1}},
                                                   {rect.min, Pack(color), {0, 0}},
                                                   {max, Pack(color), {1, 1}},
                                                   {{rect.min.x, max.y}, Pack(color), {0, 1}}}};
    std::ranges::copy(corners, list.Append(state, corners.size()).begin());
}

DrawList Paint(const Look& look) {
    const PixelBox whole{.right = static_cast<int>(look.size.x), .bottom = static_cast<int>(look.size.y)};
    const auto at = [&](Vec2 min, Vec2 size) { return Rect{min + look.offset, size}; };
    DrawList list;
    AddQuad(list, {.clip = whole, .blended = false}, {{}, look.size}, Color::Hex(0x336699));
    AddQuad(list, {.texture = look.picture, .clip = whole}, at({30.5F, 40.25F}, {120, 90}), Colors::White);
    // With the default panel and no offset, stripe 0 covers x 10.25 to 28.25 and is cut at 20,
    // while stripe 7 ends at 10.25 + 210 + 18 = 238.25, inside the edge at 250. Their height, y
    // 280 to 440, is cut to 300 to 420.
    for (int stripe = 0; stripe < 8; ++stripe) {
        AddQuad(list, {.clip = look.panel}, at({10.25F + stripe * 30.F, 280}, {18, 160}),
                Color::Hex(stripe % 2 == 0 ? 0xEE8844 : 0x44EE88, 0.8F));
    }
    AddQuad(list, {.clip = whole}, at({40.5F, 200.5F}, {190, 40}), Color::Hex(0xFFFFFF, 0.9F));
    // A hidden caret is still added, with 0 in place of 1 for its opacity, so a blink changes the
    // colors of one quad and not the number or order of quads.
    AddQuad(list, {.clip = whole}, at({120.3F, 205}, {2, 30}), Color::Hex(0x000000, look.caret ? 1 : 0));
    return list;
}

/// Offscreen windows, as the benchmarks open them, with nothing left behind.
class RendererTest : public Testing::EngineTest {
protected:
    RendererTest() {
        // Has to be set before the video subsystem starts, since SDL picks its video driver there.
        // The override priority also wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }

    // Runs after the test body has destroyed its windows and renderers. SDL counts the starts of a
    // subsystem, so the quit may only match a start that succeeded. The hints are reset so that
    // later tests in the process do not inherit them.
    ~RendererTest() override {
        Screen::FitTo(screen);
        if (hasVideo) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_VSYNC);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }

    /// Why the renderer would not reach OpenGL here, if it would not.
    [[nodiscard]] static std::optional<std::string> WithoutOpenGl(SDL_Window* window) {
        SDL_RendererInfo info{};
        // The renderer has to exist by now: SDL_GetRenderer gives null for a window without one,
        // and that is reported as a reason too. The window itself may be null, which is why it is
        // looked at first.
        if (!window || !SDL_GetRenderer(window) || SDL_GetRendererInfo(SDL_GetRenderer(window), &info) != 0) {
            return fmt::format("no offscreen window: {}", SDL_GetError());
        }
        // The name is compared in full, so the driver "opengles2" is turned away as well.
        if ((info.flags & SDL_RENDERER_ACCELERATED) == 0 || std::string_view(info.name) != "opengl") {
            return fmt::format("the driver is {}, not OpenGL", info.name);
        }
        return std::nullopt;
    }

    /// What the window shows, one number a pixel.
    static std::vector<std::uint32_t> Shown(SDL_Window& window) {
        SDL_Renderer* device = SDL_GetRenderer(&window);
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(device, &width, &height);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        // RGBA32 means red, green, blue, alpha in memory order on every machine, so the numbers
        // can be compared with bytes copied from a texture. The pitch is width * 4 because the
        // vector has no padding between rows.
        SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
        return pixels;
    }

    static int Differing(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
        // Frames of different sizes count as wholly different: 270 by 480 against 240 by 420 gives
        // 129600, the larger pixel count, and no pixel is read past the end of the shorter one.
        if (one.size() != other.size()) {
            return static_cast<int>(std::max(one.size(), other.size()));
        }
        return static_cast<int>(std::ranges::count_if(std::views::iota(std::size_t{0}, one.size()),
                                                      [&](std::size_t pixel) { return one[pixel] != other[pixel]; }));
    }

    /// The graphics driver keeps some memory until the process ends, and is unloaded before the leaks are looked for,
    /// so that no suppression can name it.
    Engine::UncountedLeaks driverMemory;
    bool hasVideo = false;
    // Read before the constructor body runs, and so before a test opens a window and may change
    // it.
    Vec2 screen = Screen::WindowSize();
};

using Handle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

// Holds null when SDL cannot create the window, so callers check it. A null unique_ptr does not
// call its deleter.
Handle OpenWindow() {
    return {SDL_CreateWindow("Renderer", 0, 0, static_cast<int>(FirstSize.x), static_cast<int>(FirstSize.y), 0),
            SDL_DestroyWindow};
}

// The steps are applied in order to the same Look and add up: a step edits one field and leaves
// what earlier steps set.
struct Case {
    const char* what;
    std::vector<std::function<void(Look&)>> steps;
};

/// Changes from frame to frame, from a look that shows `first`. Each goes back to a frame that it showed before, and
/// makes a second change before the first is undone.
std::vector<Case> Cases(const TexturePtr& first) {
    const TexturePtr second = Checks(120);
    // The inner lambdas here and below copy their arguments, because the steps run after this
    // function has returned and its locals are gone.
    const auto caret = [](bool shown) { return [shown](Look& look) { look.caret = shown; }; };
    const auto picture = [](TexturePtr texture) { return [texture](Look& look) { look.picture = texture; }; };
    const auto panel = [](PixelBox box) { return [box](Look& look) { look.panel = box; }; };
    const auto slide = [](float by) { return [by](Look& look) { look.offset.y += by; }; };
    const auto resize = [](Vec2 size) { return [size](Look& look) { look.size = size; }; };
    // Moving the panel's right edge from 250 to 150 takes away stripes 5 to 7, which start at
    // 160.25 or later, and keeps stripe 4, which ends at 148.25. Three slides of 3 bring the
    // offset to 9, and slide(0) then asks for the same frame again, the screen at rest.
    return {
        {"a caret blinks", {caret(false), caret(true), caret(false), caret(true)}},
        {"a picture is swapped for one of the same size",
         {caret(false), picture(second), picture(first), caret(true), picture(second)}},
        {"a clip changes",
         {panel({20, 300, 150, 420}), caret(false), panel({20, 300, 250, 420}), panel({60, 320, 250, 400})}},
        {"the screen slides and comes to rest",
         {caret(false), slide(3), slide(3), slide(3), slide(0), caret(true), caret(false)}},
        {"the window is resized",
         {caret(false), resize({240, 420}), caret(true), caret(false), resize(FirstSize), caret(true)}},
    };
}

TEST_F(RendererTest, AFrameDrawnOverTheKeptOneShowsWhatAWholeDrawShows) {
    const Handle window = OpenWindow();
    const Handle wholeWindow = OpenWindow();
    // Optional, so that both windows are checked before a reference to them is taken. Declared
    // after the windows, the renderers are destroyed before them.
    std::optional<Renderer> renderer;
    std::optional<Renderer> whole;
    if (window && wholeWindow) {
        renderer.emplace(*window);
        whole.emplace(*wholeWindow);
    }
    if (const auto reason = WithoutOpenGl(window.get())) {
        GTEST_SKIP() << "Without OpenGL nothing is kept: " << *reason;
    }

    const TexturePtr first = Checks(200);
    for (const Case& each : Cases(first)) {
        SCOPED_TRACE(each.what);
        Look look{.picture = first};
        // A failed ASSERT leaves just this lambda, so the loop below still goes on to the next
        // step.
        const auto show = [&] {
            for (SDL_Window* shown : {window.get(), wholeWindow.get()}) {
                SDL_SetWindowSize(shown, static_cast<int>(look.size.x), static_cast<int>(look.size.y));
            }
            ASSERT_EQ(renderer->OutputSize(), look.size);
            const DrawList list = Paint(look);
            renderer->Present(list);
            // A frame that has nothing in common with the last is drawn whole.
            whole->Present({});
            whole->Present(list);
            EXPECT_EQ(Differing(Shown(*window), Shown(*wholeWindow)), 0);
        };
        // Gives the first step a frame to be drawn over. The renderers live through all the cases,
        // so this frame itself follows the last one of the case before.
        show();
        for (std::size_t step = 0; step < each.steps.size(); ++step) {
            SCOPED_TRACE(fmt::format("after step {}", step + 1));
            each.steps[step](look);
            show();
        }
    }
}

TEST_F(RendererTest, WithoutACardTheWindowShowsWhatRasterizeDraws) {
    // Has to come before the renderer is made, because SDL reads the hint when it chooses the
    // driver.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    const Handle window = OpenWindow();
    if (!window) {
        GTEST_SKIP() << "There is no offscreen window: " << SDL_GetError();
    }
    Renderer renderer(*window);
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(window.get()), &info), 0);
    // Proves that the hint took effect. A graphics card may round edges and blending differently,
    // and the exact comparison below would then mean nothing.
    ASSERT_EQ(info.flags & SDL_RENDERER_ACCELERATED, 0U) << info.name;

    const auto show = [&](const Look& look) {
        SDL_SetWindowSize(window.get(), static_cast<int>(look.size.x), static_cast<int>(look.size.y));
        ASSERT_EQ(renderer.OutputSize(), look.size);
        const DrawList list = Paint(look);
        renderer.Present(list);

        const TexturePtr drawn = Rasterize(list, look.size);
        std::vector<std::uint32_t> expected(drawn->Pixels().size() / 4);
        std::memcpy(expected.data(), drawn->Pixels().data(), drawn->Pixels().size());
        EXPECT_EQ(Differing(Shown(*window), expected), 0);
    };
    // What was drawn at one size must not be stretched over the window at the next.
    for (const Vec2 size : {FirstSize, Vec2{240, 420}, Vec2{300, 500}, FirstSize}) {
        SCOPED_TRACE(fmt::format("{} by {}", size.x, size.y));
        show({.size = size, .picture = Checks(200)});
    }
    // A frame that differs from the last only within a small box is drawn there alone.
    const TexturePtr first = Checks(200);
    for (const Case& each : Cases(first)) {
        SCOPED_TRACE(each.what);
        Look look{.picture = first};
        show(look);
        for (std::size_t step = 0; step < each.steps.size(); ++step) {
            SCOPED_TRACE(fmt::format("after step {}", step + 1));
            each.steps[step](look);
            show(look);
        }
    }
}

/// Paints every texture of the window's OpenGL context, or only those of the window's size, as a driver that lost
/// them may leave them.
void Spoil(SDL_Window& window, bool everyTexture) {
    using IsTexture = GLboolean (*)(GLuint);
    using Bind = void (*)(GLenum, GLuint);
    using GetInteger = void (*)(GLenum, GLint*);
    using GetLevel = void (*)(GLenum, GLint, GLenum, GLint*);
    using Update = void (*)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*);
    const auto isTexture = reinterpret_cast<IsTexture>(SDL_GL_GetProcAddress("glIsTexture"));
    const auto bind = reinterpret_cast<Bind>(SDL_GL_GetProcAddress("glBindTexture"));
    const auto getInteger = reinterpret_cast<GetInteger>(SDL_GL_GetProcAddress("glGetIntegerv"));
    const auto getLevel = reinterpret_cast<GetLevel>(SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
    const auto update = reinterpret_cast<Update>(SDL_GL_GetProcAddress("glTexSubImage2D"));
    ASSERT_TRUE(isTexture && bind && getInteger && getLevel && update);

    // SDL queues its draw calls. They are sent first, so that none still waiting reads the magenta
    // or paints over it.
    SDL_RenderFlush(SDL_GetRenderer(&window));
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(&window), &windowWidth, &windowHeight);
    // SDL remembers which texture it bound last, so the binding is put back at the end. Otherwise
    // its next draw could use the wrong texture.
    GLint bound = 0;
    getInteger(GL_TEXTURE_BINDING_2D, &bound);
    int spoiled = 0;
    constexpr GLuint Names = 256;
    // OpenGL has no call that lists textures, so the names 1 to 255 are tried in turn. Name 0 is
    // the default texture, for which glIsTexture answers false.
    for (GLuint name = 1; name < Names; ++name) {
        if (isTexture(name) == GL_FALSE) {
            continue;
        }
        bind(GL_TEXTURE_2D, name);
        GLint width = 0;
        GLint height = 0;
        getLevel(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        getLevel(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        if (everyTexture || (width == windowWidth && height == windowHeight)) {
            // On a little-endian machine the bytes are FF, 00, FF, FF: full red, no green, full
            // blue, opaque. The scene has no such color, so a spoiled texture that is drawn shows
            // up in the count.
            const std::vector<std::uint32_t> magenta(static_cast<std::size_t>(width) * height, 0xFFFF00FF);
            update(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, magenta.data());
            ++spoiled;
        }
    }
    bind(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    // If no texture were found, the caller would compare undamaged frames and pass without having
    // tested a thing.
    ASSERT_GT(spoiled, 0);
}

TEST_F(RendererTest, AResetOfTheDriverIsNeverDrawnOver) {
    for (const SDL_EventType reset : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SCOPED_TRACE(reset == SDL_RENDER_TARGETS_RESET ? "targets" : "device");
        std::optional<Window> window;
        try {
            window.emplace();
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "Without a window nothing is kept: " << error.what();
        }
        // The handle is found through the OpenGL context that is current once the window is open.
        // Without such a context it is null, which WithoutOpenGl turns into a skip.
        SDL_Window* handle = SDL_GL_GetCurrentWindow();
        if (const auto reason = WithoutOpenGl(handle)) {
            GTEST_SKIP() << "Without OpenGL nothing is kept: " << *reason;
        }
        const Look look{.size = Screen::WindowSize(), .picture = Checks(200)};
        const DrawList list = Paint(look);
        window->Present(list);
        const std::vector<std::uint32_t> drawn = Shown(*handle);
        // Still, so from here on the frame comes from the kept copy.
        window->Present(list);
        // The damage matches the event: SDL reports a targets reset when render targets lost their
        // content, and a device reset when all textures did. In the second case the picture has to
        // be uploaded again too.
        Spoil(*handle, reset == SDL_RENDER_DEVICE_RESET);

        SDL_Event event{};
        event.type = reset;
        // This only queues the event. Poll has to take it out before the next Present, or the
        // frame would be drawn with no word of the loss.
        SDL_PushEvent(&event);
        std::ignore = window->Poll();
        window->Present(list);
        EXPECT_EQ(Differing(Shown(*handle), drawn), 0);
    }
}

} // namespace
} // namespace Engine
