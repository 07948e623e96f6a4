#pragma once

#include <map>
#include <vector>

#include "engine/ui/controls/ScrollView.h"

namespace Engine {

/// A vertical list of any length that keeps objects only for the cells in view, and reuses those that scroll out.
/// It lives on the object of a `ScrollView`, whose content it fills.
class RecyclingList : public Component {
public:
    /// Says what the list holds.
    class ISource {
    public:
        virtual ~ISource() = default;
        [[nodiscard]] virtual int CellCount() const = 0;
        [[nodiscard]] virtual float CellHeight(int index) const = 0;
        /// Cells are reused among the indexes whose templates are the very same object.
        [[nodiscard]] virtual const Template& CellTemplate(int index) const = 0;
        virtual void SetUpCell(int index, SceneObject& cell) = 0;
    };

    template <std::derived_from<ISource> Source>
    void SetSource(Source& value) {
        source = value;
    }

    /// Asks the source for everything again, and goes to the top.
    void Reload();
    /// Brings a cell's top to the list's top, less `cellsAbove` of its height, as far as the list can scroll.
    void JumpTo(int index, float cellsAbove = 0);

    /// The object of a cell that is in view, or null.
    [[nodiscard]] SceneObject* CellAt(int index) const;
    [[nodiscard]] ScrollView& View() const { return Object().Require<ScrollView>(); }

    float spacing = 0;
    Insets padding;

private:
    struct Cell {
        Ref<SceneObject> object;
        const Template* kind = nullptr;
    };

    void OnLateUpdate() override { ShowCellsInView(); }
    void ShowCellsInView();
    void Show(int index);
    void RecycleOutside(int first, int end);

    Ref<ISource> source;
    /// Where each cell starts, downward from the content's top.
    std::vector<float> tops;
    std::map<int, Cell> shown;
    std::vector<Cell> spare;
};

} // namespace Engine
