#pragma once

#include <vector>

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Places the active children of its object, except those that ignore layout.
class LayoutGroup : public Component, public ILayoutSource, public ILayoutController {
public:
    [[nodiscard]] Insets Padding() const { return padding; }
    void SetPadding(Insets value) { Changes::SetLayout(padding, value); }

protected:
    LayoutGroup(Insets padding, Vec2 alignment) : padding(padding), alignment(alignment) {}

    [[nodiscard]] std::vector<SceneObject*> Items() const;
    [[nodiscard]] float PaddingAlong(Axis axis) const;
    /// The group's size less its padding.
    [[nodiscard]] float RoomAlong(Axis axis) const;
    /// Where content of that length starts, counted from the left or from the top.
    [[nodiscard]] float StartOf(Axis axis, float length) const;
    static void Place(SceneObject& item, Axis axis, float start, float length);

private:
    Insets padding;
    Vec2 alignment;
};

struct StackStyle {
    float spacing = 0;
    Insets padding;
    /// Where the children gather when there is room to spare.
    Vec2 alignment = Anchor::Center;
    /// Stretches every child across the stack; otherwise only the flexible ones.
    bool fillAcross = false;
    /// Leaves each child the size that it has along the stack, and only places it.
    bool keepLengths = false;
};

/// Lines the children up. Each gets its preferred length; they shrink toward their minimums when that is too much, and
/// the flexible ones share what is left over. The stack itself is flexible only when its own layout element says so.
class StackLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float Spacing() const { return style.spacing; }

    [[nodiscard]] Extent Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    StackLayoutGroup(Axis direction, const StackStyle& style)
        : LayoutGroup(style.padding, style.alignment), direction(direction), style(style) {}

private:
    [[nodiscard]] Extent MeasureItem(const SceneObject& item, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis direction;
    StackStyle style;
};

class HorizontalLayoutGroup : public StackLayoutGroup {
public:
    explicit HorizontalLayoutGroup(const StackStyle& style = {}) : StackLayoutGroup(Axis::Horizontal, style) {}
};

class VerticalLayoutGroup : public StackLayoutGroup {
public:
    explicit VerticalLayoutGroup(const StackStyle& style = {}) : StackLayoutGroup(Axis::Vertical, style) {}
};

struct GridStyle {
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// 0 takes as many as fit.
    int columns = 0;
    Insets padding;
    Vec2 alignment = Anchor::Top;
    /// Aligns a last row that is not full on its own, and not under the first columns.
    bool alignLastRow = false;
};

/// Puts the children into equal cells, row by row from the top.
class GridLayoutGroup : public LayoutGroup {
public:
    explicit GridLayoutGroup(const GridStyle& style) : LayoutGroup(style.padding, style.alignment), style(style) {}

    [[nodiscard]] Vec2 Spacing() const { return style.spacing; }
    [[nodiscard]] int Columns() const;
    void SetColumns(int value) { Changes::SetLayout(style.columns, value); }
    [[nodiscard]] Vec2 CellSize() const { return style.cellSize; }
    void SetCellSize(Vec2 value) { Changes::SetLayout(style.cellSize, value); }

    [[nodiscard]] Extent Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    [[nodiscard]] int CellsAlong(Axis axis, int itemCount) const;
    [[nodiscard]] float LengthOf(Axis axis, int cells) const;

    GridStyle style;
};

} // namespace Engine
