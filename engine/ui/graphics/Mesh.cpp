/*
 * Builds triangle meshes for rectangles, frames and arcs, and cuts existing meshes along lines.
 * Curved shapes start as closed loops of points at several depths; AddBand joins two loops, and a
 * band that runs from coverage 1 to 0 becomes the soft edge. Loops that are joined must match
 * point for point, so each shape derives its loops from one RoundedEdge or one outline function.
 * Crop and Sector are combinations of Cut, which returns a new mesh and leaves its own unchanged.
 * The y axis points up.
 */
#include "engine/ui/graphics/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

/// The direction that lies that many turns clockwise from the top.
Vec2 Heading(float turns) {
    return {std::sin(turns * FullTurn), std::cos(turns * FullTurn)};
}

// A quarter turn clockwise: the top (0, 1) goes to the right (1, 0).
Vec2 QuarterTurned(Vec2 direction) {
    return {direction.y, -direction.x};
}

/// The directions along a quarter circle that keep it within a sixth of a pixel of true; one for a sharp corner.
const std::vector<Vec2>& QuarterCircle(float radius, Vec2 pixel) {
    constexpr std::size_t MaxSegments = 48;
    // Entry n holds n + 1 directions, both ends included. The table is static, so RoundedEdge may
    // keep a reference into it.
    static const auto table = [] {
        std::array<std::vector<Vec2>, MaxSegments + 1> circles{{{Heading(0)}}};
        for (std::size_t segments = 1; segments <= MaxSegments; ++segments) {
            for (std::size_t step = 0; step <= segments; ++step) {
                circles.at(segments).push_back(Heading(static_cast<float>(step) / static_cast<float>(segments * 4)));
            }
        }
        return circles;
    }();
    // The gap between arc and chord falls with the square of the segment count, hence the root.
    // Radius 8 at pixel 1 gives ceil(3.82) = 4 segments. A negative radius gives NaN, which fails
    // the test below and takes the sharp entry, as zero does.
    const float segments = std::ceil(1.35F * std::sqrt(radius / std::min(pixel.x, pixel.y)));
    return table.at(segments > 0 ? static_cast<std::size_t>(std::min<float>(segments, MaxSegments)) : 0);
}

/// A rounded rectangle, whose edge can be followed at any depth with the same number of points.
class RoundedEdge {
public:
    RoundedEdge(const Rect& rect, float wantedRadius, Vec2 pixel)
        : rect(rect),
          radius(std::min({wantedRadius, rect.size.x / 2, rect.size.y / 2})),
          quarter(QuarterCircle(radius, pixel)) {}

    /// Clockwise, from the start of the top-right corner.
    [[nodiscard]] std::vector<Vec2> At(Vec2 depth) const {
        const auto positive = [](Vec2 size) { return Vec2(std::max(size.x, 0.F), std::max(size.y, 0.F)); };
        // Depth uses up the radius first. For size 100 by 40, radius 10 and depth 2, the radii are
        // 8 and the corner centres reach (40, 10), so the top lies at 18 instead of 20. A zero
        // radius stays zero at negative depth too, which keeps sharp corners sharp. Clamping may
        // make points coincide but never changes their number.
        const Vec2 radii = radius > 0 ? positive(Vec2(radius, radius) - depth) : Vec2();
        const Vec2 reach = positive(rect.size / 2 - depth - radii);

        std::vector<Vec2> positions;
        positions.reserve(quarter.size() * 4);
        Affine turn;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 center = rect.Center() + turn.ApplyToOffset({1, 1}) * reach;
            for (const Vec2 direction : quarter) {
                positions.push_back(center + turn.ApplyToOffset(direction) * radii);
            }
            turn = {QuarterTurned(turn.xAxis), QuarterTurned(turn.yAxis), {}};
        }
        return positions;
    }

private:
    Rect rect;
    float radius;
    const std::vector<Vec2>& quarter;
};

// Coverage is interpolated along with the position, so a cut through a soft edge keeps its fade.
Mesh::Point Between(const Mesh::Point& from, const Mesh::Point& to, float amount) {
    return {Lerp(from.position, to.position, amount), Lerp(from.coverage, to.coverage, amount)};
}

} // namespace

Mesh Mesh::Quad(const Rect& rect) {
    const Vec2 max = rect.Max();
    Mesh mesh;
    mesh.points = {{rect.min}, {{max.x, rect.min.y}}, {max}, {rect.min}, {max}, {{rect.min.x, max.y}}};
    return mesh;
}

Mesh Mesh::RoundedRect(const Rect& rect, float radius, Vec2 pixel) {
    const RoundedEdge edge(rect, radius, pixel);
    const Loop inner{edge.At(pixel / 2), 1};
    const std::size_t count = inner.positions.size();
    // Index `count` wraps to the first point and closes the outline: 4 points give the triangles
    // 0-1-2 and 2-3-0.
    const auto at = [&](std::size_t index) { return Point{inner.positions[index % count]}; };

    Mesh mesh;
    // Less than 3 * count points for the inside, and up to 6 * count for the band.
    mesh.points.reserve(count * 9);
    // Each pass cuts every other corner off what is left, which gives few long, thin triangles.
    for (std::size_t step = 1; step * 2 < count; step *= 2) {
        for (std::size_t first = 0; first + step < count; first += step * 2) {
            mesh.AddTriangle(at(first), at(first + step), at(std::min(first + step * 2, count)));
        }
    }
    // From half a pixel inside to half a pixel outside, so coverage is one half on the true edge.
    mesh.AddBand({edge.At(-pixel / 2), 0}, inner);
    return mesh;
}

Mesh Mesh::Frame(const Rect& rect, float radius, float width, Vec2 pixel) {
    const RoundedEdge edge(rect, radius, pixel);
    // At least a pixel, or the inner loop would cross the outer one. At exactly a pixel they
    // coincide, and AddTriangle drops the band between them.
    const Vec2 depth(std::max(width, pixel.x), std::max(width, pixel.y));
    const Loop outer{edge.At(pixel / 2), 1};
    const Loop inner{edge.At(depth - pixel / 2), 1};

    Mesh mesh;
    mesh.AddBand({edge.At(-pixel / 2), 0}, outer);
    mesh.AddBand(outer, inner);
    mesh.AddBand(inner, {edge.At(depth + pixel / 2), 0});
    return mesh;
}

Mesh Mesh::Arc(Vec2 center, float radius, float width, float turns, Vec2 pixel) {
    const float middle = radius - width / 2;
    const auto segments =
        static_cast<int>(std::ceil(turns * 4 * static_cast<float>(QuarterCircle(radius, pixel).size())));
    const auto capSegments = static_cast<int>(QuarterCircle(width / 2, pixel).size() * 2);

    // The outline at some distance from the middle line: along the outside, round the far end, back and round again.
    const auto around = [&](float distance) {
        std::vector<Vec2> positions;
        // The first pass follows the outer side and rounds the far end; the second returns along
        // the inner side, half a turn opposed, and rounds the start. In both, `along` moves first
        // while the clamp holds `aroundCap` at 0, then the cap sweeps half a turn.
        for (const auto [from, to, side] : {std::array{0.F, turns, 0.F}, std::array{turns, 0.F, 0.5F}}) {
            for (int step = 0; step < segments + capSegments; ++step) {
                const float along = Lerp(from, to, Clamp01(static_cast<float>(step) / static_cast<float>(segments)));
                const float aroundCap = Clamp01(static_cast<float>(step - segments) / static_cast<float>(capSegments));
                positions.push_back(center + Heading(along) * middle +
                                    Heading(along + side + aroundCap / 2) * distance);
            }
        }
        return positions;
    };

    // A line thinner than a pixel fades over its own width, so the solid loop stops at the middle
    // line.
    const float fade = std::min(pixel.x, width) / 2;
    const Loop solid{around(width / 2 - fade), 1};
    Mesh mesh;
    mesh.AddBand({around(width / 2 + fade), 0}, solid);
    // At distance 0 the outline runs out and back along the middle line, so this band fills both
    // halves of the stroke.
    mesh.AddBand(solid, {around(0), 1});
    return mesh;
}

Mesh Mesh::Cut(const HalfPlane& kept, float softness) const {
    if (softness > 0) {
        // Dividing by the squared length makes this step worth softness / 2 in the measure of
        // `kept`, however long its normal is.
        const Vec2 step = kept.normal * (softness / 2 / kept.normal.SquaredLength());
        const HalfPlane solid{kept.through + step, kept.normal};
        Mesh mesh = Cut({kept.through - step, kept.normal}).Cut(solid.Opposite());
        // With softness 2, distances of -1, 0 and 1 give factors of 0, 0.5 and 1. Multiplying
        // preserves any fade that was there before.
        for (Point& point : mesh.points) {
            point.coverage *= Clamp01(kept.Distance(point.position) / softness + 0.5F);
        }
        mesh.Add(Cut(solid));
        return mesh;
    }

    Mesh mesh;
    for (std::size_t first = 0; first < points.size(); first += 3) {
        std::array<Point, 4> polygon;
        std::size_t count = 0;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Point& from = points[first + corner];
            const Point& to = points[first + (corner + 1) % 3];
            const float here = kept.Distance(from.position);
            const float there = kept.Distance(to.position);
            // A corner exactly on the line is kept, and makes no crossing because the product
            // below is then zero. One line cuts a triangle to four corners at most.
            if (here >= 0) {
                polygon.at(count++) = from;
            }
            // Always measured from the same end, so that the triangles on both sides of an edge agree to the last bit.
            if (here * there < 0) {
                const bool forward =
                    std::pair(from.position.x, from.position.y) < std::pair(to.position.x, to.position.y);
                // Distances of 3 and -1 put the crossing at 3 / 4 of the way.
                polygon.at(count++) =
                    forward ? Between(from, to, here / (here - there)) : Between(to, from, there / (there - here));
            }
        }
        // A fan from the first corner; fewer than three corners add nothing.
        for (std::size_t last = 2; last < count; ++last) {
            mesh.AddTriangle(polygon[0], polygon.at(last - 1), polygon.at(last));
        }
    }
    return mesh;
}

Mesh Mesh::Crop(const Rect& kept) const {
    return Cut({kept.min, {1, 0}}).Cut({kept.min, {0, 1}}).Cut({kept.Max(), {-1, 0}}).Cut({kept.Max(), {0, -1}});
}

Mesh Mesh::Sector(Vec2 center, float turns, float softness) const {
    const HalfPlane right{center, {1, 0}};
    // Keeps the side that the hand has passed: at a quarter turn the normal is (0, 1), the upper
    // half.
    const HalfPlane swept{center, -QuarterTurned(Heading(turns))};
    if (turns <= 0.5F) {
        return Cut(right).Cut(swept, softness);
    }
    // Past half a turn, one half plane no longer describes the sweep: the right half stays whole
    // and only the left half is cut by the hand.
    Mesh mesh = Cut(right);
    mesh.Add(Cut(right.Opposite()).Cut(swept, softness));
    return mesh;
}

void Mesh::Add(const Mesh& other) {
    points.insert(points.end(), other.points.begin(), other.points.end());
}

Rect Mesh::Bounds() const {
    // Starting from a real point keeps the origin out of the bounds. An empty mesh gives an empty
    // rectangle.
    Vec2 min = points.empty() ? Vec2() : points.front().position;
    Vec2 max = min;
    for (const auto& [position, coverage] : points) {
        min = {std::min(min.x, position.x), std::min(min.y, position.y)};
        max = {std::max(max.x, position.x), std::max(max.y, position.y)};
    }
    return {min, max - min};
}

void Mesh::AddBand(const Loop& outer, const Loop& inner) {
    const std::size_t count = outer.positions.size();
    // `before` starts at the last point, so the band closes on itself. Both loops need the same
    // number of points.
    for (std::size_t index = 0, before = count - 1; index < count; before = index++) {
        const Point start{outer.positions[before], outer.coverage};
        const Point end{inner.positions[index], inner.coverage};
        AddTriangle(start, {outer.positions[index], outer.coverage}, end);
        AddTriangle(start, end, {inner.positions[before], inner.coverage});
    }
}

void Mesh::AddTriangle(Point first, Point second, Point third) {
    // Coinciding corners are expected here, from clamped depths and from the doubled middle line
    // of an arc; such triangles cover nothing.
    if (first.position != second.position && second.position != third.position && third.position != first.position) {
        points.push_back(first);
        points.push_back(second);
        points.push_back(third);
    }
}

} // namespace Engine
