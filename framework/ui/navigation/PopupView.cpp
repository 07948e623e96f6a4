/*
 * Tracks which popups are open and runs each one from Show to its end. OnEnter appends the view to
 * the shared list; Close removes it, reports the result and then hides it, after the outgoing
 * transition if one can play. OnExit drops the view's own listeners and ends the closing state,
 * ready for reuse.
 */
#include "framework/ui/navigation/PopupView.h"

#include <algorithm>

#include "engine/base/Lifetime.h"
#include "engine/ui/graphics/Canvas.h"
#include "framework/ui/navigation/UITransition.h"

namespace Talvek::Navigation {
namespace {

using PopupRef = Engine::Ref<PopupView>;

std::vector<PopupRef> openPopups;

const Engine::Lifetime::Enrolment fresh([] { openPopups.clear(); });

} // namespace

const std::vector<PopupRef>& PopupView::AllPopups() {
    return openPopups;
}

void PopupView::Show() {
    if (!IsBeingDestroy() && std::ranges::count(openPopups, PopupRef(this)) == 0) {
        isClosing = false;
        UIView::Show();
    }
}

void PopupView::Close(const PopupResultRef& result) {
    // A second Close, made by a listener or during the transition, returns here, so one closing
    // reports one result.
    if (IsBeingDestroy() || std::exchange(isClosing, true)) {
        return;
    }
    // Removed before the events, so listeners see the list without it and can show it again.
    std::erase(openPopups, PopupRef(this));
    OnResult.Raise(result);
    OnResultWithData.Raise(result, GetResultData());
    OnClosed.Raise();
    OnPopupClosed.Raise(*this, result);

    if (!isClosing) {
        return; // A listener has hidden the popup or shown it again.
    }
    if (transition && Object().IsActiveInHierarchy()) {
        transition->TransitionOut(Engine::Bind(this, &PopupView::Hide));
    } else {
        Hide();
    }
}

void PopupView::SetSortingOrder(int value) {
    sortingOrder = value;
    if (auto* canvas = Object().Get<Engine::Canvas>()) {
        canvas->SetSortingOrder(value);
    }
}

void PopupView::OnEnter() {
    if (transition) {
        transition->TransitionIn();
    }
    openPopups.emplace_back(this);
    OnOpened.Raise();
    OnPopupOpened.Raise(*this);
}

void PopupView::OnExit() {
    OnOpened.Clear();
    OnClosed.Clear();
    OnResult.Clear();
    OnResultWithData.Clear();
    isClosing = false;
}

void PopupView::OnDisable() {
    UIView::OnDisable();
    // A popup that is hidden or destroyed without a close is no longer open either.
    std::erase(openPopups, PopupRef(this));
}

} // namespace Talvek::Navigation
