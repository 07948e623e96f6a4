/*
 * Turns animation time from 0 to 1 into progress. `EaseOut` and `EaseOutExpo` mirror their
 * counterparts by running them backwards from 1, and `Through` builds a curve from points, easing
 * between neighbours with `EaseInOut`.
 */
#include "engine/scene/animation/Curve.h"

#include <numbers>

namespace Engine::Curves {

using std::numbers::pi_v;

float Linear(float time) {
    return time;
}

float EaseInOut(float time) {
    return time * time * (3 - 2 * time);
}

float EaseIn(float time) {
    return time * time * time;
}

float EaseOut(float time) {
    return 1 - EaseIn(1 - time);
}

float EaseInExpo(float time) {
    // At 0 the power alone would give 1/1024, so the start is set to exactly 0.
    return time <= 0 ? 0 : std::exp2(10 * (time - 1));
}

float EaseOutExpo(float time) {
    return 1 - EaseInExpo(1 - time);
}

float EaseOutBack(float time) {
    constexpr float Overshoot = 1.70158F;
    const float left = time - 1;
    return 1 + left * left * ((Overshoot + 1) * left + Overshoot);
}

float Pulse(float time) {
    return (1 - std::cos(2 * pi_v<float> * time)) / 2;
}

float Shake(float time) {
    constexpr float Swings = 3;
    return std::sin(2 * pi_v<float> * Swings * time) * (1 - time);
}

Curve Through(std::vector<Vec2> points) {
    return [points = std::move(points)](float time) {
        // Needs the points sorted by x. `next` lies strictly after `time` and the point before it
        // does not, so the divisor below is never zero.
        const auto next = std::ranges::upper_bound(points, time, {}, &Vec2::x);
        if (next == points.end()) {
            return points.empty() ? 0 : points.back().y;
        }
        if (next == points.begin()) {
            return next->y;
        }
        const Vec2 previous = *std::prev(next);
        return Lerp(previous.y, next->y, EaseInOut((time - previous.x) / (next->x - previous.x)));
    };
}

} // namespace Engine::Curves
