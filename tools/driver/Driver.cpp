/*
 * Steps the program frame by frame and feeds it input through the engine's queue. Game time moves
 * only in `Frame`, so the methods here that wait do it by running frames. Touches, keys, text and
 * the wheel are queued first and then run through `Deliver`, which returns when the queue is empty
 * and one more frame has passed. Taps on a name or an object go through `TapFound`, which scrolls
 * and waits until there is a steady point to touch, and then end as a tap on a pixel.
 */
#include "tools/driver/Driver.h"

#include <fstream>

#include "engine/base/DateTime.h"
#include "engine/scene/Changes.h"
#include "engine/scene/Time.h"
#include "engine/system/device/Application.h"
#include "engine/system/device/Screen.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/DrawOrder.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/loop/FrameLoop.h"
#include "engine/ui/loop/ScreenCapture.h"
#include "tools/driver/Sight.h"

namespace Tools {
namespace {

using namespace Engine;

constexpr int PatienceFrames = 60;
/// A shield goes by itself, so the frames in which one is in the way come on top of the patience, up to this many.
constexpr int ShieldedFrames = 60;
constexpr int MaxWheelTurns = 1000;
constexpr int StrokeFrames = 12;
/// In screen units.
constexpr float RestingStep = 2;
constexpr float PinchRadius = 120;
constexpr float LargestWindowSide = 8192;

Vec2 CenterOf(const SceneObject& object) {
    return object.Transform().WorldRect().Center();
}

} // namespace

Driver::Driver(const App::Options& options) {
    // The clock has to be set before the program exists, so that its start already reads the
    // stopped time. That is why `program` is an optional filled here and not in the initializer
    // list.
    WallClock::Set(DateTime::UtcNow());
    program.emplace(options);
    Frame();
}

void Driver::Frame() {
    FrameLoop::StepSimulated(FrameSeconds);
    // Takes the request back, so that it is counted once and the next frame runs as usual.
    if (Application::IsQuitRequested()) {
        Application::CancelQuit();
        ++quitRequests;
    }
}

void Driver::Wait(double seconds) {
    if (seconds < 0) {
        throw DriverError("Time does not run backward");
    }
    // Rounds to the nearest frame: 0.5 seconds make 30, and 0.005 make none. `FrameSeconds` is a
    // float slightly above a sixtieth, so cutting off the fraction would make 29 of the first.
    for (auto frames = std::llround(seconds / FrameSeconds); frames > 0; --frames) {
        Frame();
    }
}

void Driver::Clock(double seconds) {
    WallClock::Advance(FromSeconds(seconds));
    Frame();
}

// Asks before each frame and once more at the end, so a condition that already holds costs no
// frame, and a limit of 0 still asks once.
bool Driver::RunUntil(const std::function<bool()>& done, float limit) {
    const double end = Time::RealNow() + limit;
    while (Time::RealNow() < end) {
        if (done()) {
            return true;
        }
        Frame();
    }
    return done();
}

void Driver::Until(std::string_view name) {
    if (!RunUntil([&] { return Shows(name); })) {
        throw DriverError(fmt::format("\"{}\" did not show within {} seconds", name, UntilLimit));
    }
}

void Driver::Tap(std::string_view name) {
    TapFound(std::string(name), [wanted = std::string(name)] { return Sight().Find(wanted); });
}

void Driver::Tap(SceneObject& object) {
    // The name is copied up front, so the error can still give it if the object goes away during
    // the wait.
    TapFound(std::string(object.Name()), [target = Ref<SceneObject>(object)] { return target.Get(); });
}

void Driver::Tap(Vec2 pixel) {
    // Even without moves, the finger goes down in one frame and up in a later one.
    Touch({{pixel, pixel}}, 0);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Touch({{from, to}}, StrokeFrames);
}

void Driver::Pinch(Vec2 center, float factor) {
    if (factor <= 0) {
        throw DriverError("A pinch takes a factor above 0");
    }
    // The wider end of the gesture is the same either way, so both fingers start on what they pinch.
    const Vec2 start(PinchRadius * Screen::Scale() / std::max(factor, 1.F), 0);
    // With a factor of 2 each finger goes from 60 to 120 units off the center, and with 0.5 from
    // 120 to 60, before the screen's scale.
    Touch({{center - start, center - start * factor}, {center + start, center + start * factor}}, StrokeFrames);
}

void Driver::Wheel(Vec2 pixel, float notches) {
    // `QueueWheel` takes no point, so the pointer has to be moved there first.
    Input::QueueTouch(0, TouchPhase::Moved, Screen::FromWindow(pixel));
    Input::QueueWheel(notches);
    Deliver();
}

void Driver::Press(Key key) {
    Input::QueueKey(key, true);
    Input::QueueKey(key, false);
    Deliver();
}

void Driver::Type(const std::string& text) {
    Input::QueueText(text);
    Deliver();
}

void Driver::SetFocus(bool hasFocus) {
    FrameLoop::SetFocus(hasFocus);
    Frame();
}

void Driver::Resize(Vec2 pixels) {
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > LargestWindowSide) {
        throw DriverError(fmt::format("A window's sides are from 1 to {} pixels", LargestWindowSide));
    }
    Screen::FitTo({std::round(pixels.x), std::round(pixels.y)});
    Changes::MarkLayout();
    Frame();
}

bool Driver::Shows(std::string_view name) const {
    const Sight sight;
    const SceneObject* object = sight.Find(name);
    return object && sight.Shows(*object);
}

std::string Driver::Tree() const {
    return Sight().Tree();
}

void Driver::Shot(const std::filesystem::path& file) const {
    // The flush brings out a failed write while the stream can still be tested; a file that did
    // not open fails the same test.
    if (!(std::ofstream(file, std::ios::binary) << CaptureScreen()->EncodePng() << std::flush)) {
        throw DriverError(fmt::format("Cannot write {}", file.string()));
    }
}

// Looks for the object anew on each turn, which then costs either a shielded frame, a turn of the
// wheel or a frame of patience. Each has its own limit, so a long list does not use up the
// patience, and the loop is bound to end.
void Driver::TapFound(std::string_view name, const std::function<SceneObject*()>& find) {
    std::optional<Vec2> lastPoint;
    for (int waited = 0, turns = 0, shielded = 0;;) {
        const SceneObject* object = find();
        const Aim aim = object ? Sight().AimAt(*object) : Aim{.obstacle = "does not exist"};
        if (aim.isShielded && shielded < ShieldedFrames) {
            Frame();
            ++shielded;
            continue;
        }
        const bool atRest = aim.point && lastPoint && (*aim.point - *lastPoint).Length() < RestingStep;
        // When the patience runs out, an object that still moves is tapped where it is now. Only
        // one without a point to touch is an error.
        if (atRest || waited == PatienceFrames) {
            if (!aim.point) {
                throw DriverError(fmt::format("\"{}\" {}", name, aim.obstacle));
            }
            return Tap(Screen::ToWindow(*aim.point));
        }
        // A missing point clears the last one, so an object that comes back into reach has to hold
        // still for another look.
        lastPoint = aim.point;
        if (object && !aim.point && turns < MaxWheelTurns && ScrollToward(*object)) {
            ++turns;
        } else {
            Frame();
            ++waited;
        }
    }
}

bool Driver::ScrollToward(const SceneObject& object) {
    // The search starts at the parent, so that a scroll view is moved within the view around it
    // and not within itself.
    const auto* view = object.Parent()->GetInParent<ScrollView>();
    if (!view || !object.IsActiveInHierarchy()) {
        return false;
    }
    const Rect window = view->Transform().WorldRect();
    const auto hits = HitTest(window.Center());
    const Axis axis = view->vertical ? Axis::Vertical : Axis::Horizontal;
    // How far the offset has to grow to centre the object, and how much of that the content allows.
    const float offset = Along(view->Offset(), axis);
    // The flipped y makes an object lower than the center ask for a larger offset.
    const float wanted = Along((CenterOf(object) - window.Center()) * Vec2(1, -1), axis);
    // With an offset of 100, a wish for 500 more and a maximum of 300, 200 are possible.
    const float possible = std::clamp(offset + wanted, 0.F, Along(view->MaxOffset(), axis)) - offset;
    // Something else in front at the center would get the wheel instead. A possible step below
    // `RestingStep` counts as none, or the caller would spend its turns at the end of the list.
    if (hits.empty() || !hits.front()->IsWithin(view->Object()) || std::abs(possible) < RestingStep) {
        return false;
    }
    // A negative turn makes the offset grow. The cap of 3 notches splits a long way into several
    // turns, with a fresh look after each.
    Wheel(Screen::ToWindow(window.Center()), std::clamp(-possible / ScrollView::WheelStep, -3.F, 3.F));
    return true;
}

// Fingers are numbered by their place in `strokes`, and all are queued before the frame runs, so
// that they move together. With 0 frames the loop, and so its division, is skipped.
void Driver::Touch(const std::vector<Stroke>& strokes, int frames) {
    const auto queue = [&](TouchPhase phase, float progress) {
        for (int finger = 0; const auto& [from, to] : strokes) {
            Input::QueueTouch(finger++, phase, Screen::FromWindow(Lerp(from, to, progress)));
        }
    };
    queue(TouchPhase::Began, 0);
    Frame();
    for (int frame = 1; frame <= frames; ++frame) {
        queue(TouchPhase::Moved, static_cast<float>(frame) / static_cast<float>(frames));
        Frame();
    }
    queue(TouchPhase::Ended, 1);
    Deliver();
}

void Driver::Deliver() {
    while (Input::HasQueuedInput()) {
        Frame();
    }
    Frame();
}

} // namespace Tools
