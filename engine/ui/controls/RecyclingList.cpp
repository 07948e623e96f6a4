/*
 * Lays out a long list by arithmetic and creates objects just for the cells that the scroll offset
 * brings into view. Reload computes where each cell starts; from then on each late update compares
 * those starts with the offset, parks the cells that left and places those that entered. The
 * starts are not computed again in between, so a source whose count or heights change needs
 * another Reload.
 */
#include "engine/ui/controls/RecyclingList.h"

#include <algorithm>

#include "engine/ui/layout/Layout.h"

namespace Engine {

void RecyclingList::Reload() {
    // An empty range puts every shown cell aside, so that all are set up afresh.
    RecycleOutside(0, 0);
    tops.clear();
    float height = padding.top;
    for (int i = 0, count = source ? source->CellCount() : 0; i < count; ++i) {
        tops.push_back(height);
        // With a top padding of 10, a spacing of 5 and heights of 100, 50 and 80, the starts are
        // 10, 115 and 170; no spacing follows the last cell.
        height += source->CellHeight(i) + (i + 1 < count ? spacing : 0);
    }
    View().content->Transform().DockTop(height + padding.bottom);
    // Keeps a size fitter on the content from undoing that.
    View().content->GetOrAdd<LayoutElement>().SetPreferredHeight(height + padding.bottom);
    View().SetOffset({});
    ShowCellsInView();
}

void RecyclingList::JumpTo(int index, float cellsAbove) {
    if (!tops.empty() && source) {
        index = std::clamp(index, 0, static_cast<int>(tops.size()) - 1);
        // The top padding stays visible above the cell: a start of 115 with a padding of 10 gives
        // an offset of 105. SetOffset limits the result to the scrollable range.
        View().SetOffset({0, tops[index] - padding.top - cellsAbove * (source->CellHeight(index) + spacing)});
        ShowCellsInView();
    }
}

SceneObject* RecyclingList::CellAt(int index) const {
    const auto found = shown.find(index);
    return found == shown.end() ? nullptr : found->second.object.Get();
}

void RecyclingList::ShowCellsInView() {
    if (!source) {
        return;
    }
    const auto cellsStartingBy = [this](float depth) {
        return static_cast<int>(std::ranges::upper_bound(tops, depth) - tops.begin());
    };
    const float top = View().Offset().y;
    // One back from the last start at or above the top edge is the cell that crosses it. With
    // starts of 10, 115 and 170, an offset of 120 gives 1; inside the top padding the count is 0,
    // hence the lower bound.
    const int first = std::max(cellsStartingBy(top) - 1, 0);
    const int end = cellsStartingBy(top + Transform().Size().y);

    // Comes first, so that cells leaving the view can serve those that enter in the same pass.
    RecycleOutside(first, end);
    for (int i = first; i < end; ++i) {
        if (!shown.contains(i)) {
            Show(i);
        }
    }
}

void RecyclingList::Show(int index) {
    const Template& kind = source->CellTemplate(index);
    Cell cell{.kind = &kind};
    if (const auto reusable = std::ranges::find(spare, &kind, &Cell::kind); reusable != spare.end()) {
        cell = *reusable;
        spare.erase(reusable);
    } else {
        cell.object = Instantiate(kind, *View().content);
    }
    shown[index] = cell;

    RectTransform& transform = cell.object->Transform();
    const float top = tops[index];
    transform.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    transform.SetOffsets({padding.left, -top - source->CellHeight(index)}, {-padding.right, -top});
    cell.object->SetActive(true);
    // Runs once each time a cell enters the view, on an object that may still show another index.
    source->SetUpCell(index, *cell.object);
}

void RecyclingList::RecycleOutside(int first, int end) {
    std::erase_if(shown, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        const bool outside = index < first || index >= end;
        if (outside && cell.object) {
            cell.object->SetActive(false);
            spare.push_back(cell);
        }
        return outside;
    });
}

} // namespace Engine
