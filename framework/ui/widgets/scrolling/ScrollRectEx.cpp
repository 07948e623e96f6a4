/*
 * Chooses at the start of a drag whether this view or its ancestors handle it, and holds to that
 * choice until the drag ends.
 */
#include "framework/ui/widgets/scrolling/ScrollRectEx.h"

#include <cmath>

namespace Talvek::Utilities::Misc {

void ScrollRectEx::OnInitializePotentialDrag(const Engine::PointerEvent& event) {
    // The direction is not yet known, so both sides prepare.
    SendToAncestors(&IDragHandler::OnInitializePotentialDrag, event);
    ScrollView::OnInitializePotentialDrag(event);
}

void ScrollRectEx::OnBeginDrag(const Engine::PointerEvent& event) {
    const float sideways = std::abs(event.delta.x);
    const float upright = std::abs(event.delta.y);
    // A view that scrolls only vertically passes on a delta of (8, 3), as 8 > 3, but keeps (3, 8)
    // and a tie such as (5, 5).
    routeToParent = (!horizontal && sideways > upright) || (!vertical && sideways < upright);
    routeToParent ? SendToAncestors(&IDragHandler::OnBeginDrag, event) : ScrollView::OnBeginDrag(event);
}

void ScrollRectEx::OnDrag(const Engine::PointerEvent& event) {
    routeToParent ? SendToAncestors(&IDragHandler::OnDrag, event) : ScrollView::OnDrag(event);
}

void ScrollRectEx::OnEndDrag(const Engine::PointerEvent& event) {
    routeToParent ? SendToAncestors(&IDragHandler::OnEndDrag, event) : ScrollView::OnEndDrag(event);
    routeToParent = false;
}

void ScrollRectEx::SendToAncestors(void (IDragHandler::*method)(const Engine::PointerEvent&),
                                   const Engine::PointerEvent& event) const {
    // Starts above this object, so the view does not call itself, and goes up to the root: the
    // nearest handler does not stop the event.
    for (const Engine::SceneObject* ancestor = Object().Parent(); ancestor; ancestor = ancestor->Parent()) {
        for (IDragHandler* handler : ancestor->GetAll<IDragHandler>()) {
            (handler->*method)(event);
        }
    }
}

} // namespace Talvek::Utilities::Misc
