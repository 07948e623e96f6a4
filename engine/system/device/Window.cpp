/*
 * Turns SDL's events into queued input and news for the caller, and shows finished frames.
 * Building a Window starts SDL's video part, opens a hidden window and makes its renderer before
 * showing it. From then on Poll drains the waiting events through Handle, which queues keys, text
 * and touches for Input and writes what concerns the window into a News. Pointer positions are
 * converted by Screen, which therefore has to be fitted first; the constructor does so, and Handle
 * repeats it when the size changes.
 */
#include "engine/system/device/Window.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/system/device/Application.h"
#include "engine/system/device/Screen.h"
#include "engine/system/device/Shell.h"
#include "engine/system/input/Input.h"

namespace Engine {
namespace {

// The mouse shares index 0 with the first finger, which is why HandleMouse stays silent while a
// finger is down.
constexpr int MouseFinger = 0;
constexpr int MinHeight = 400;
/// How much of the desktop's height the window takes when it opens.
constexpr float OpeningShare = 0.9F;

constexpr auto Keys = std::to_array<std::pair<SDL_Keycode, Key>>({
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_F1, Key::F1},
    {SDLK_v, Key::V},
});

int PhoneWidth(int height) {
    // A height of 960 gives a width of 540.
    return static_cast<int>(
        std::lround(static_cast<float>(height) * Screen::ReferenceSize.x / Screen::ReferenceSize.y));
}

SDL_Window* OpenWindow() {
    // These bounds remain in use if SDL cannot tell the real ones.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The tallest phone screen that fits both ways. On a desktop of 1920 by 1080 the height
    // decides: 1080 times 0.9 is 972, which rounds down to 960.
    const float room = std::min(static_cast<float>(desktop.h),
                                static_cast<float>(desktop.w) * Screen::ReferenceSize.y / Screen::ReferenceSize.x);
    // A multiple of 16 has a whole width at 9 by 16, and so no sliver of a bar.
    const int height = std::max(static_cast<int>(room * OpeningShare) / 16 * 16, MinHeight);

    SDL_Window* window = SDL_CreateWindow(std::string(Application::Name).c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, PhoneWidth(height), height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) {
        throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window, PhoneWidth(MinHeight), MinHeight);
    return window;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const auto* known = std::ranges::find(Keys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    // A held key repeats only for Backspace, so that holding it goes on deleting; other keys are
    // queued once per press. Keys outside the table are dropped.
    if (known != Keys.end() && (event.repeat == 0 || known->second == Key::Backspace)) {
        Input::QueueKey(known->second, event.state == SDL_PRESSED);
    }
}

} // namespace

Window::Display::Display() {
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // SDL reads such hints as it starts, so they are set before SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_APP_NAME, std::string(Application::Name).c_str());
    // Keeps SDL from making mouse events out of touches, which would queue the same finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window its focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    }
}

Window::Display::~Display() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are built in the order of their declaration: the video part, the window, then the
// renderer that draws on it. They are destroyed in reverse, so reordering them would stop SDL's
// video part while its window still exists.
Window::Window() : handle(OpenWindow(), SDL_DestroyWindow), renderer(*handle) {
    SDL_ShowWindow(handle.get());
    // Without this, SDL_TEXTINPUT events need not arrive.
    SDL_StartTextInput();
    // The callback holds this, so the Window must stay where it is; the deleted copy operations of
    // Display keep it from being copied or moved.
    wanted = Shell::OnWindowWanted.Subscribe(this, [this] { SDL_RaiseWindow(handle.get()); });
    Screen::FitTo(renderer.OutputSize());
}

void Window::SetIcon(const Texture& icon) {
    // SDL asks for writable pixels and the surface only borrows them, so this copy is declared
    // first and outlives it.
    std::vector pixels(icon.Pixels().begin(), icon.Pixels().end());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32, icon.Width() * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(handle.get(), surface.get());
}

Window::News Window::Poll() {
    News news;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event, news);
    }
    return news;
}

void Window::Present(const DrawList& list) {
    if ((SDL_GetWindowFlags(handle.get()) & SDL_WINDOW_MINIMIZED) == 0) {
        renderer.Present(list);
    }
}

void Window::Handle(const SDL_Event& event, News& news) {
    switch (event.type) {
    case SDL_QUIT:
        news.closed = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // True for a gain, false for a loss. Both are kept, since a quick loss and gain
            // between two polls would cancel out in a single flag.
            news.focusChanges.push_back(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED) {
            news.exposed = true;
        } else if (const Vec2 size = renderer.OutputSize(); size != Screen::WindowSize()) {
            // Reached for other window events, but only when the output really has a new size, so
            // a mere move does not report a resize.
            Screen::FitTo(size);
            news.resized = true;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        HandleMouse(event);
        break;
    case SDL_MOUSEWHEEL:
        Input::QueueWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleFinger(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::QueueText(event.text.text);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        renderer.Forget(event.type == SDL_RENDER_DEVICE_RESET);
        break;
    default:
        break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    if (std::ranges::any_of(fingers, [](const auto& finger) { return finger.has_value(); })) {
        return;
    }
    if (event.type == SDL_MOUSEMOTION) {
        // Motion is queued whether or not a button is held.
        Input::QueueTouch(MouseFinger, TouchPhase::Moved, ToScreen(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        Input::QueueTouch(MouseFinger, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                          ToScreen(event.button.x, event.button.y));
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Slots are matched by the system's id. An id that is already down keeps its slot, and a
    // further event for it is a move or an end.
    auto finger = std::ranges::find(fingers, std::optional(touch.fingerId));
    TouchPhase phase = event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
    if (finger == fingers.end()) {
        // A touch pad reports fingers too, but they are not on the window.
        if (event.type != SDL_FINGERDOWN || SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
            return;
        }
        // Takes the lowest free slot and grows the list only when none is free. If fingers 0 and 1
        // are down and 0 lifts, the next finger becomes 0 while 1 keeps its index.
        finger = std::ranges::find(fingers, std::optional<std::int64_t>());
        finger = finger == fingers.end() ? fingers.emplace(finger) : finger;
        phase = TouchPhase::Began;
    }
    *finger = phase == TouchPhase::Ended ? std::nullopt : std::optional(touch.fingerId);
    // The slot is emptied above but not erased, so the index still holds here and those of other
    // fingers do not shift. SDL gives finger positions as fractions of the window, hence the
    // product with its size.
    Input::QueueTouch(static_cast<int>(finger - fingers.begin()), phase,
                      Screen::FromWindow(Vec2(touch.x, touch.y) * Screen::WindowSize()));
}

Vec2 Window::ToScreen(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(handle.get(), &width, nullptr);
    // Pixels to a point: a window 540 points wide with 1080 pixels has a density of 2, so x = 10
    // becomes pixel 21, counting the half that aims at the point's middle.
    const float density = Screen::WindowSize().x / static_cast<float>(width);
    return Screen::FromWindow(Vec2(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F) * density);
}

} // namespace Engine
