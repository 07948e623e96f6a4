#pragma once

#include "engine/base/Geometry.h"

/// The phone screen that the window shows. It is always 1080 units wide and at least 1920 high; a wider window has bars
/// at its sides. Touches, world positions and the screen's "pixels" are all in these units, from its bottom-left
/// corner.
namespace Engine::Screen {

inline constexpr Vec2 ReferenceSize{1080, 1920};

/// Fits the screen into a window of that many pixels.
void FitTo(Vec2 windowSize);

[[nodiscard]] Vec2 Size();
[[nodiscard]] Vec2 WindowSize();
/// Window pixels to a unit.
[[nodiscard]] float Scale();
/// Window pixels count from the window's top-left corner, downward.
[[nodiscard]] Vec2 FromWindow(Vec2 pixel);
[[nodiscard]] Vec2 ToWindow(Vec2 point);

/// Units to an inch, on the phone that the screen stands for.
[[nodiscard]] float Dpi();
[[nodiscard]] bool IsLandscape();

/// The part that no notch hides: the whole screen unless `SetUnsafeEdges` says otherwise.
[[nodiscard]] Rect SafeArea();
void SetUnsafeEdges(Insets edges);

} // namespace Engine::Screen
