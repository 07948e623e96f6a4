#pragma once

#include <span>
#include <string>

#include "engine/base/Geometry.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. The mouse, while its button is down, is finger 0.
struct Touch {
    [[nodiscard]] bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }

    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

/// Escape is the phone's back key.
enum class Key { Escape, Return, Backspace, Space, Tab, Left, Right, Up, Down, F1, V };

/// What the player's hands do in this frame. The window or the driver queues it, and each frame takes as much from the
/// queue as it can show in order: a press and its release never share a frame, and neither do two keystrokes.
namespace Input {

/// In the order the fingers came down; one that lifted in this frame is still listed.
[[nodiscard]] std::span<const Touch> Touches();
/// The first finger, or else the mouse.
[[nodiscard]] Vec2 PointerPosition();
/// Notches of the wheel, positive away from the user.
[[nodiscard]] float Wheel();

[[nodiscard]] bool WasPressed(Key key);
[[nodiscard]] bool WasReleased(Key key);
/// Keeps a key press that has been dealt with from whoever asks later in this frame.
void Consume(Key key);
/// The same for whatever was pressed, released or typed in this frame.
void ConsumeKeystroke();
/// The character typed in this frame, or nothing.
[[nodiscard]] const std::string& TypedText();
/// Whether a finger came down or lifted, or a key went down or up or typed, in this frame, so that what happens in it
/// may answer the player. A key that has been consumed still counts.
[[nodiscard]] bool HasActed();

/// Gravity and movement, in g. A desktop lies still until `SetAcceleration` says otherwise.
struct Acceleration {
    float x = 0;
    float y = 0;
    float z = -1;
};
[[nodiscard]] Acceleration CurrentAcceleration();
void SetAcceleration(Acceleration acceleration);

/// Takes every finger off the screen, as a phone does when a call comes in. What is down is reported as `Canceled` in
/// the next frame, what the queue still holds of touches is dropped, and a finger that is still held is not heard of
/// again until it comes down anew.
void CancelTouches();

/// Moving a finger that is not down moves the mouse.
void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);
void QueueKey(Key key, bool pressed);
void QueueText(const std::string& text);
void QueueWheel(float notches);
[[nodiscard]] bool HasQueuedInput();

void BeginFrame();

} // namespace Input

} // namespace Engine
