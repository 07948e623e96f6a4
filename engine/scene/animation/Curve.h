#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace Engine {

/// Maps time, from 0 to 1, to progress.
using Curve = std::function<float(float)>;

namespace Curves {

float Linear(float time);
/// 3t² − 2t³.
float EaseInOut(float time);
float EaseIn(float time);
float EaseOut(float time);
float EaseInExpo(float time);
float EaseOutExpo(float time);
/// Overshoots a little before it settles.
float EaseOutBack(float time);
/// From 0 up to 1 and back.
float Pulse(float time);
/// Swings to both sides of 0 and dies down.
float Shake(float time);

/// Eases from each point (time, value) to the next.
[[nodiscard]] Curve Through(std::vector<Vec2> points);

} // namespace Curves

} // namespace Engine
