/*
 * Lifts an object above its surroundings through its canvas's sorting, and later undoes that.
 * OnStart records the earlier state before it changes anything, and Restore reads those records
 * from OnDisable or OnDestroy, whichever comes first.
 */
#include "framework/ui/tutorial/UIElementHighlighter.h"

namespace Talvek::Tutorial {

void UIElementHighlighter::OnStart() {
    // Asked before GetOrAdd, after which the answer would be true in either case.
    alreadyContainCanvas = Object().Get<Engine::Canvas>() != nullptr;
    canvas = Object().GetOrAdd<Engine::Canvas>();
    previousSortingOrderValue = canvas->SortingOrder();
    previousOverrideSorting = canvas->OverrideSorting();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SortingOrder);

    if (RaycastTarget) {
        alreadyContainGRaycaster = Object().Get<Engine::GraphicRaycaster>() != nullptr;
        graphicRaycaster = Object().GetOrAdd<Engine::GraphicRaycaster>();
        previousRaycasterEnabled = graphicRaycaster->IsEnabled();
        graphicRaycaster->SetEnabled(true);
    }
}

void UIElementHighlighter::OnDisable() {
    // Not left to the frame's end, when the next highlighter may have taken the raised state for the usual one.
    if (IsDestroyed()) {
        Restore();
    }
}

void UIElementHighlighter::Restore() {
    // The exchange empties the reference, so a second call, from OnDestroy after OnDisable, finds
    // nothing left to undo. A component that was added here is destroyed instead of reset.
    if (const auto raycaster = std::exchange(graphicRaycaster, {}); raycaster && alreadyContainGRaycaster) {
        raycaster->SetEnabled(previousRaycasterEnabled);
    } else if (raycaster) {
        raycaster->Destroy();
    }

    if (const auto raised = std::exchange(canvas, {}); raised && alreadyContainCanvas) {
        raised->SetOverrideSorting(previousOverrideSorting);
        raised->SetSortingOrder(previousSortingOrderValue);
    } else if (raised) {
        raised->Destroy();
    }
}

} // namespace Talvek::Tutorial
