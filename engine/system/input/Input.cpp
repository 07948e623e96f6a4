/*
 * Gathers input in one queue and releases it frame by frame. The `Queue` functions only append;
 * `BeginFrame` clears what belonged to the last frame, then hands the front of the queue to the
 * `Take` for its type until one refuses or the queue is empty. The readers answer from the state
 * that this leaves, which holds until the next `BeginFrame` unless a keystroke is consumed or
 * touches are cancelled.
 */
#include "engine/system/input/Input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Text.h"

namespace Engine::Input {
namespace {

struct KeyChange {
    bool operator==(const KeyChange&) const = default;

    Key key;
    bool pressed;
};

struct WheelTurn {
    float notches;
};

// One queue for all kinds keeps their order of arrival, so an input that has to wait also holds
// back whatever is behind it, wheel turns included.
std::deque<std::variant<Touch, KeyChange, std::string, WheelTurn>> queue;
std::vector<Touch> touches;
/// Fingers that `CancelTouches` took off, which the next frame reports as `Canceled`.
std::vector<Touch> cancelled;
// At most one of this and `typedText` is filled in a frame, since both of their `Take` functions
// check `HasKeystroke` first.
std::optional<KeyChange> keyChange;
std::string typedText;
Vec2 mousePosition;
float wheel = 0;
bool hasActed = false;
Acceleration currentAcceleration;

const Lifetime::Enrolment fresh([] {
    queue.clear();
    touches.clear();
    cancelled.clear();
    keyChange.reset();
    typedText.clear();
    mousePosition = {};
    wheel = 0;
    hasActed = false;
    currentAcceleration = {};
});

// Each `Take` applies one queued input to this frame, or answers false when it has to wait for the next.

bool Take(const Touch& input) {
    const auto touch = std::ranges::find(touches, input.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // A move or lift of a finger that is not listed adds no touch, and only sets
        // `mousePosition` below.
        if (input.phase == TouchPhase::Began) {
            touches.push_back(input);
        }
    } else if (touch->phase == TouchPhase::Began || !touch->IsDown()) {
        // A finger that came down in this frame has to be seen as `Began` before a move overwrites
        // it, and one that lifted keeps its entry until `BeginFrame` removes it.
        return false;
    } else {
        // Moves within a frame add up: from x 10 to 14 and on to 20 gives a delta of 4 + 6 = 10.
        touch->delta += input.position - touch->position;
        touch->position = input.position;
        touch->phase = input.IsDown() ? TouchPhase::Moved : input.phase;
    }
    mousePosition = input.position;
    return true;
}

bool HasKeystroke() {
    return keyChange || !typedText.empty();
}

bool Take(const KeyChange& change) {
    if (HasKeystroke()) {
        return false;
    }
    keyChange = change;
    return true;
}

bool Take(const std::string& character) {
    if (HasKeystroke()) {
        return false;
    }
    typedText = character;
    return true;
}

bool Take(const WheelTurn& turn) {
    wheel += turn.notches;
    return true;
}

} // namespace

std::span<const Touch> Touches() {
    return touches;
}

Vec2 PointerPosition() {
    return touches.empty() ? mousePosition : touches.front().position;
}

float Wheel() {
    return wheel;
}

bool WasPressed(Key key) {
    // An empty optional equals no `KeyChange`, so a frame without one answers false.
    return keyChange == KeyChange{key, true};
}

bool WasReleased(Key key) {
    return keyChange == KeyChange{key, false};
}

void Consume(Key key) {
    if (WasPressed(key)) {
        keyChange.reset();
    }
}

void ConsumeKeystroke() {
    keyChange.reset();
    typedText.clear();
}

const std::string& TypedText() {
    return typedText;
}

bool HasActed() {
    return hasActed;
}

Acceleration CurrentAcceleration() {
    return currentAcceleration;
}

void SetAcceleration(Acceleration acceleration) {
    currentAcceleration = acceleration;
}

void CancelTouches() {
    for (const Touch& touch : touches) {
        if (touch.IsDown()) {
            cancelled.push_back(
                {.fingerId = touch.fingerId, .phase = TouchPhase::Canceled, .position = touch.position});
        }
    }
    touches.clear();
    // All that it holds came before the cancel, and belongs to the fingers that it takes off or to none.
    std::erase_if(queue, [](const auto& input) { return std::holds_alternative<Touch>(input); });
}

void QueueTouch(int fingerId, TouchPhase phase, Vec2 position) {
    queue.emplace_back(Touch{.fingerId = fingerId, .phase = phase, .position = position});
}

void QueueKey(Key key, bool pressed) {
    queue.emplace_back(KeyChange{key, pressed});
}

void QueueText(const std::string& text) {
    for (std::string rest = Text::Repair(text); !rest.empty();) {
        // A character outside the basic plane takes two units, and `Left` will not split it.
        std::string character = Text::Left(rest, Text::Left(rest, 1).empty() ? 2 : 1);
        // The size is needed before the move below, which may leave `character` empty.
        rest.erase(0, character.size());
        queue.emplace_back(std::move(character));
    }
}

void QueueWheel(float notches) {
    queue.emplace_back(WheelTurn{notches});
}

bool HasQueuedInput() {
    return !queue.empty();
}

void BeginFrame() {
    // Lifted fingers go first, or the loop below would turn them into `Stationary` ones that are
    // down again.
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Added after that loop, which would overwrite `Canceled`, and before the queue is read, so
    // that a new press of the same finger finds the entry and waits a frame.
    touches.insert(touches.end(), cancelled.begin(), cancelled.end());
    cancelled.clear();
    keyChange.reset();
    typedText.clear();
    wheel = 0;

    // With a press, a move and a release queued for one finger, the first frame takes the press
    // and stops at the move; the second takes both others and shows `Ended` with the move's delta.
    while (!queue.empty() && std::visit([](const auto& input) { return Take(input); }, queue.front())) {
        queue.pop_front();
    }
    // Worked out once here, so consuming a key later does not change it.
    hasActed = HasKeystroke() || std::ranges::any_of(touches, [](const Touch& touch) {
                   return touch.phase == TouchPhase::Began || !touch.IsDown();
               });
}

} // namespace Engine::Input
