#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Program.h"
#include "engine/base/Geometry.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/input/Input.h"

namespace Tools {

/// What a player could not have done, with the reason.
class DriverError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Runs the real program without a window on a stepped clock, and acts on it only as a player can.
/// Points are window pixels from the top-left corner. Whatever fails throws a `DriverError`.
class Driver {
public:
    static constexpr float FrameSeconds = 1.F / 60;
    static constexpr float UntilLimit = 60;

    /// Stops the wall clock where it stands, starts the program and runs its first frame.
    explicit Driver(const App::Options& options);

    [[nodiscard]] const std::string& ServerAddress() const { return program->ServerAddress(); }
    /// How often the game has asked to end. The driver plays on regardless.
    [[nodiscard]] int QuitRequests() const { return quitRequests; }

    void Frame();
    void Wait(double seconds);
    /// Moves the wall clock alone, as a sleep of the machine does.
    void Clock(double seconds);
    /// Runs frames until `done` holds; false after `limit` seconds of game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float limit = UntilLimit);
    void Until(std::string_view name);

    /// Scrolls to the object, and gives it a second to come to rest and within reach, as during a transition.
    void Tap(std::string_view name);
    void Tap(Engine::SceneObject& object);
    void Tap(Engine::Vec2 pixel);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    /// Two fingers on either side of `center` end `factor` times as far apart.
    void Pinch(Engine::Vec2 center, float factor);
    void Wheel(Engine::Vec2 pixel, float notches);
    void Press(Engine::Key key);
    void Type(const std::string& text);
    void SetFocus(bool hasFocus);
    void Resize(Engine::Vec2 pixels);

    [[nodiscard]] bool Shows(std::string_view name) const;
    [[nodiscard]] std::string Tree() const;
    void Shot(const std::filesystem::path& file) const;

private:
    struct Stroke {
        Engine::Vec2 from;
        Engine::Vec2 to;
    };

    void TapFound(std::string_view name, const std::function<Engine::SceneObject*()>& find);
    /// False when scrolling can bring the object no nearer to the middle of its view.
    bool ScrollToward(const Engine::SceneObject& object);
    /// Moves one finger along each stroke at once.
    void Touch(const std::vector<Stroke>& strokes, int frames);
    /// Runs the frames that the queued input needs, and one for what follows from it.
    void Deliver();

    std::optional<App::Program> program;
    int quitRequests = 0;
};

} // namespace Tools
