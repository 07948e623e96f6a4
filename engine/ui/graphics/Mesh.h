#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace Engine {

/// The side of a line on which `Distance` is positive.
struct HalfPlane {
    [[nodiscard]] float Distance(Vec2 point) const {
        return (point.x - through.x) * normal.x + (point.y - through.y) * normal.y;
    }
    [[nodiscard]] HalfPlane Opposite() const { return {through, -normal}; }

    Vec2 through;
    Vec2 normal;
};

/// A shape as triangles. Its edges fade out over the size of one `pixel`, which is what makes them smooth.
class Mesh {
public:
    struct Point {
        Vec2 position;
        float coverage = 1;
    };

    /// With hard edges.
    [[nodiscard]] static Mesh Quad(const Rect& rect);
    [[nodiscard]] static Mesh RoundedRect(const Rect& rect, float radius, Vec2 pixel);
    /// A band of that width inside the edge of a rounded rectangle.
    [[nodiscard]] static Mesh Frame(const Rect& rect, float radius, float width, Vec2 pixel);
    /// That part of a ring which runs clockwise from the top, with round ends.
    [[nodiscard]] static Mesh Arc(Vec2 center, float radius, float width, float turns, Vec2 pixel);

    /// The part on one side of a line. The cut fades out over `softness`, in the half plane's measure.
    [[nodiscard]] Mesh Cut(const HalfPlane& kept, float softness = 0) const;
    [[nodiscard]] Mesh Crop(const Rect& kept) const;
    /// The part that a hand sweeps clockwise from the top.
    [[nodiscard]] Mesh Sector(Vec2 center, float turns, float softness) const;
    void Add(const Mesh& other);

    /// Three to a triangle.
    [[nodiscard]] const std::vector<Point>& Points() const { return points; }
    [[nodiscard]] Rect Bounds() const;

private:
    /// A closed line of points that share a coverage.
    struct Loop {
        std::vector<Vec2> positions;
        float coverage = 1;
    };

    void AddBand(const Loop& outer, const Loop& inner);
    void AddTriangle(Point first, Point second, Point third);

    std::vector<Point> points;
};

} // namespace Engine
