#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

/// A point, offset or size. The y axis points up.
struct Vec2 {
    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    [[nodiscard]] constexpr float SquaredLength() const { return x * x + y * y; }
    [[nodiscard]] float Length() const { return std::sqrt(SquaredLength()); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float x = 0;
    float y = 0;
};

/// An upright rectangle, from its bottom-left corner.
struct Rect {
    [[nodiscard]] constexpr Vec2 Max() const { return min + size; }
    [[nodiscard]] constexpr Vec2 Center() const { return min + size / 2; }

    [[nodiscard]] constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
    }

    /// The part that both cover; it has no width or no height when they do not meet.
    [[nodiscard]] constexpr Rect Intersection(const Rect& other) const {
        const Vec2 low(std::max(min.x, other.min.x), std::max(min.y, other.min.y));
        const Vec2 high(std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y));
        return {low, {std::max(high.x - low.x, 0.F), std::max(high.y - low.y, 0.F)}};
    }

    constexpr bool operator==(const Rect&) const = default;

    Vec2 min;
    Vec2 size;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
    [[nodiscard]] static constexpr Insets All(float each) { return {each, each, each, each}; }
    [[nodiscard]] static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    constexpr bool operator==(const Insets&) const = default;

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Maps points from one space to another: scaled and turned along two axes, then moved.
struct Affine {
    [[nodiscard]] constexpr Vec2 Apply(Vec2 point) const { return ApplyToOffset(point) + origin; }
    [[nodiscard]] constexpr Vec2 ApplyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    [[nodiscard]] constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A map that flattens its space has no inverse, and gives the one that sends every point to the origin.
    [[nodiscard]] constexpr Affine Inverse() const {
        const float factor = Determinant() == 0 ? 0 : 1 / Determinant();
        Affine inverse{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor, {}};
        inverse.origin = -inverse.ApplyToOffset(origin);
        return inverse;
    }

    /// The upright box around a mapped rectangle.
    [[nodiscard]] Rect Bounds(const Rect& rect) const {
        const Vec2 across = xAxis * rect.size.x;
        const Vec2 up = yAxis * rect.size.y;
        const Vec2 size(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
        return {Apply(rect.Center()) - size / 2, size};
    }

    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToOffset(inner.xAxis), ApplyToOffset(inner.yAxis), Apply(inner.origin)};
    }

    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;
};

/// Not a number gives 0.
[[nodiscard]] constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.F) : 0.F;
}

/// Not clamped: an amount beyond 0..1 overshoots.
template <class T>
[[nodiscard]] constexpr T Lerp(T from, T to, float amount) {
    return from + (to - from) * amount;
}

} // namespace Engine
