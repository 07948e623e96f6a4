/*
 * Sizes and positions the children of stacks and grids, one axis at a time. Measure works out what
 * the children ask for, padding included, while Arrange reads the room that the group has and
 * hands each child a start and a length through Place. Nothing is kept between the two: both
 * collect the children afresh and read sizes as they are, so the group's own size must be settled
 * before Arrange runs.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace Engine {

std::vector<SceneObject*> LayoutGroup::Items() const {
    std::vector<SceneObject*> items;
    Object().ForEachActiveChild([&items](SceneObject& child) {
        if (const auto* element = child.Get<LayoutElement>(); !element || !element->Get().ignoreLayout) {
            items.push_back(&child);
        }
    });
    return items;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::RoomAlong(Axis axis) const {
    return Along(Transform().Size(), axis) - PaddingAlong(axis);
}

float LayoutGroup::StartOf(Axis axis, float length) const {
    const float spare = RoomAlong(axis) - length;
    // The vertical alignment counts from the bottom but the start from the top, hence 1 - y: with
    // 40 to spare, an alignment.y of 1 adds nothing and 0 adds 40. A negative spare spreads the
    // overflow in the same proportions.
    return axis == Axis::Horizontal ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

void LayoutGroup::Place(SceneObject& item, Axis axis, float start, float length) {
    RectTransform& transform = item.Transform();
    Vec2 size = transform.Size();
    Vec2 position = transform.AnchoredPosition();
    Along(size, axis) = length;
    // This is where the pivot goes, with y pointing up from the top left corner: a vertical start
    // of 10, a length of 40 and a pivot of 0.5 give -30.
    Along(position, axis) =
        axis == Axis::Horizontal ? start + length * transform.Pivot().x : -start - length * (1 - transform.Pivot().y);
    transform.SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
    transform.SetSizeDelta(size);
    transform.SetAnchoredPosition(position);
}

Extent StackLayoutGroup::Measure(Axis axis) const {
    const auto items = Items();
    Extent total;
    for (const SceneObject* item : items) {
        const Extent extent = MeasureItem(*item, axis);
        total.min = axis == direction ? total.min + extent.min : std::max(total.min, extent.min);
        total.preferred =
            axis == direction ? total.preferred + extent.preferred : std::max(total.preferred, extent.preferred);
    }
    // The empty check is needed because the size is unsigned, and 0 - 1 would wrap to a huge
    // number.
    const float gaps = axis == direction && !items.empty() ? style.spacing * static_cast<float>(items.size() - 1) : 0;
    return {total.min + gaps + PaddingAlong(axis), total.preferred + gaps + PaddingAlong(axis)};
}

void StackLayoutGroup::Arrange(Axis axis) {
    axis == direction ? ArrangeAlong() : ArrangeAcross(axis);
}

Extent StackLayoutGroup::MeasureItem(const SceneObject& item, Axis axis) const {
    if (style.keepLengths && axis == direction) {
        const float length = Along(item.Transform().Size(), axis);
        return {length, length};
    }
    return Layout::Measure(item, axis);
}

void StackLayoutGroup::ArrangeAlong() {
    const auto items = Items();
    std::vector<Extent> extents;
    Extent total;
    for (const SceneObject* item : items) {
        const Extent& extent = extents.emplace_back(MeasureItem(*item, direction));
        total = {total.min + extent.min, total.preferred + extent.preferred, total.flexible + extent.flexible};
    }

    const float gaps = style.spacing * (static_cast<float>(items.size()) - 1);
    const float room = RoomAlong(direction) - gaps;
    // Minimums of 100 and preferred lengths of 200 in a room of 150 give 0.5, so each item gets
    // the middle of its own two lengths. Equal totals would divide by zero.
    const float growth = total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 0;
    const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.F) / total.flexible : 0;
    const auto lengthOf = [&](const Extent& extent) {
        return Lerp(extent.min, extent.preferred, growth) + extent.flexible * share;
    };

    // lengthOf is linear, so for the totals it gives the sum of the items' lengths.
    float start = StartOf(direction, lengthOf(total) + gaps);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Place(*items[i], direction, start, lengthOf(extents[i]));
        start += lengthOf(extents[i]) + style.spacing;
    }
}

void StackLayoutGroup::ArrangeAcross(Axis axis) {
    const float room = RoomAlong(axis);
    for (SceneObject* item : Items()) {
        const Extent extent = MeasureItem(*item, axis);
        const bool fills = style.fillAcross || extent.flexible > 0;
        // The minimum wins over the room, so a child may stick out.
        const float length = std::max(extent.min, fills ? room : std::min(extent.preferred, room));
        Place(*item, axis, StartOf(axis, length), length);
    }
}

int GridLayoutGroup::Columns() const {
    if (style.columns > 0) {
        return style.columns;
    }
    const float pitch = std::max(style.cellSize.x + style.spacing.x, 1.F);
    // The last column needs no gap after it, so one spacing is added: a room of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. At least 1, since callers divide by the result.
    return std::max(static_cast<int>((RoomAlong(Axis::Horizontal) + style.spacing.x) / pitch), 1);
}

Extent GridLayoutGroup::Measure(Axis axis) const {
    // With style.columns at 0 the number of rows depends on the current width, so the width has to
    // be set before the height is measured.
    const float length = LengthOf(axis, CellsAlong(axis, static_cast<int>(Items().size()))) + PaddingAlong(axis);
    return {length, length};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = Columns();
    const float cell = Along(style.cellSize, axis);
    for (int i = 0; i < count; ++i) {
        const int rowStart = i - i % columns;
        const bool alignsRow = axis == Axis::Horizontal && style.alignLastRow;
        // With 7 items in 3 columns, item 6 has a rowStart of 6, which leaves 1 cell to align. For
        // full rows CellsAlong caps the number at the columns.
        const float start = StartOf(axis, LengthOf(axis, CellsAlong(axis, alignsRow ? count - rowStart : count)));
        const int position = axis == Axis::Horizontal ? i % columns : i / columns;
        Place(*items[i], axis, start + static_cast<float>(position) * (cell + Along(style.spacing, axis)), cell);
    }
}

int GridLayoutGroup::CellsAlong(Axis axis, int itemCount) const {
    const int columns = Columns();
    return axis == Axis::Horizontal ? std::min(itemCount, columns) : (itemCount + columns - 1) / columns;
}

float GridLayoutGroup::LengthOf(Axis axis, int cells) const {
    const float gap = Along(style.spacing, axis);
    // Zero cells would come out as minus one gap.
    return std::max(static_cast<float>(cells) * (Along(style.cellSize, axis) + gap) - gap, 0.F);
}

} // namespace Engine
