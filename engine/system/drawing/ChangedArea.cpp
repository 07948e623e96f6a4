/*
 * Compares two frames to find one box that holds every difference between them. Batches are paired
 * from the front and then from the back while their state and size agree, and paired batches add
 * only the triangles that differ. Whatever is left in the middle of either frame is added whole.
 * One Extent gathers all of it, and the search stops once its area passes the limit.
 */
#include "engine/system/drawing/ChangedArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr std::size_t Corners = 3;

/// The pixels that some triangles may touch, within a clip.
class Extent {
public:
    void Add(std::span<const DrawList::Vertex> vertices, const PixelBox& clip) {
        float left = Far;
        float top = Far;
        float right = -Far;
        float bottom = -Far;
        for (const DrawList::Vertex& vertex : vertices) {
            left = std::min(left, vertex.position.x);
            top = std::min(top, vertex.position.y);
            right = std::max(right, vertex.position.x);
            bottom = std::max(bottom, vertex.position.y);
        }
        // A pixel of margin, for the one that a filtered edge reaches.
        const PixelBox touched{.left = std::max(clip.left, static_cast<int>(std::floor(left)) - 1),
                               .top = std::max(clip.top, static_cast<int>(std::floor(top)) - 1),
                               .right = std::min(clip.right, static_cast<int>(std::ceil(right)) + 1),
                               .bottom = std::min(clip.bottom, static_cast<int>(std::ceil(bottom)) + 1)};
        // Triangles wholly outside the clip leave the box as it was.
        if (touched.left >= touched.right || touched.top >= touched.bottom) {
            return;
        }
        // The first box replaces the default one; joining the two would stretch it to the window's
        // corner at 0, 0.
        box = IsEmpty() ? touched
                        : PixelBox{.left = std::min(box.left, touched.left),
                                   .top = std::min(box.top, touched.top),
                                   .right = std::max(box.right, touched.right),
                                   .bottom = std::max(box.bottom, touched.bottom)};
    }

    // The width alone is enough, as Add stores no box without both width and height.
    [[nodiscard]] bool IsEmpty() const { return box.left >= box.right; }
    [[nodiscard]] std::int64_t Area() const {
        // Widened before the multiplication, so that a large box does not overflow an int.
        return IsEmpty() ? 0 : std::int64_t{box.right - box.left} * (box.bottom - box.top);
    }
    [[nodiscard]] const PixelBox& Box() const { return box; }

private:
    static constexpr float Far = std::numeric_limits<float>::max();

    PixelBox box;
};

bool Alike(const DrawList::Vertex& one, const DrawList::Vertex& other) {
    return one.position == other.position && one.color == other.color && one.uv == other.uv;
}

/// Adds the triangles in which two batches of the same state and size differ.
void AddDifferences(std::span<const DrawList::Vertex> before, std::span<const DrawList::Vertex> after,
                    const PixelBox& clip, Extent& extent) {
    for (std::size_t first = 0; first + Corners <= after.size(); first += Corners) {
        const auto old = before.subspan(first, Corners);
        const auto fresh = after.subspan(first, Corners);
        // Both versions count: where a triangle has moved away, what lay behind it must show
        // again, and where it has moved to, it must be drawn.
        if (!std::ranges::equal(old, fresh, Alike)) {
            extent.Add(old, clip);
            extent.Add(fresh, clip);
        }
    }
}

} // namespace

std::optional<PixelBox> ChangedArea(const DrawList& before, const DrawList& after, std::int64_t limit) {
    const auto& old = before.Batches();
    const auto& fresh = after.Batches();
    const auto matches = [&](std::size_t oldIndex, std::size_t freshIndex) {
        // Equal counts let AddDifferences take the same range from both batches, and equal states
        // mean that one clip serves for both.
        return old[oldIndex].state == fresh[freshIndex].state && old[oldIndex].count == fresh[freshIndex].count;
    };
    Extent extent;
    const auto compare = [&](std::size_t oldIndex, std::size_t freshIndex) {
        AddDifferences(before.Vertices(old[oldIndex]), after.Vertices(fresh[freshIndex]), fresh[freshIndex].state.clip,
                       extent);
        // The box only ever grows, so once it is over the limit no later batch can bring it back.
        return extent.Area() <= limit;
    };
    // Batches that match from either end are compared triangle by triangle; between them, something was added,
    // removed or replaced, and whatever either frame drew there counts.
    std::size_t head = 0;
    for (; head < old.size() && head < fresh.size() && matches(head, head); ++head) {
        if (!compare(head, head)) {
            return std::nullopt;
        }
    }
    std::size_t oldEnd = old.size();
    std::size_t freshEnd = fresh.size();
    // Stopping at head keeps a batch from being paired twice. With batches A, B, C before and A,
    // X, B, C after, where X matches none, the front pairs A, the back pairs C and B, and only X
    // is left.
    while (oldEnd > head && freshEnd > head && matches(oldEnd - 1, freshEnd - 1)) {
        if (!compare(--oldEnd, --freshEnd)) {
            return std::nullopt;
        }
    }
    // Old batches count even though they are gone, because their pixels have to be painted over.
    for (std::size_t i = head; i < oldEnd; ++i) {
        extent.Add(before.Vertices(old[i]), old[i].state.clip);
    }
    for (std::size_t i = head; i < freshEnd; ++i) {
        extent.Add(after.Vertices(fresh[i]), fresh[i].state.clip);
    }
    // The middle batches are measured against the limit only here. Two frames that are alike give
    // the default, empty box, which differs from no result.
    return extent.Area() <= limit ? std::optional(extent.Box()) : std::nullopt;
}

} // namespace Engine
