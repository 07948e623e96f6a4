/*
 * Turns the scroll offset into a shown or hidden state, and plays transitions and raises an event
 * when that state changes.
 */
#include "framework/ui/widgets/scrolling/ScrollerGradientDisplayer.h"

namespace Zelto {

void AbstractScrollerGradientDisplayer::SetDisplayed(bool displayed,
                                                     const std::vector<Engine::Ref<Engine::Transition>>& transitions) {
    // The new state is stored before anything plays, so listeners already see it in IsDisplayed.
    if (std::exchange(isDisplayed, displayed) == displayed) {
        return;
    }
    for (const auto& transition : transitions) {
        if (displayed) {
            transition->Object().SetActive(true);
            transition->PlayIn();
        } else {
            transition->PlayOut();
        }
    }
    (displayed ? OnGradientDisplayed : OnGradientHidden).Raise();
}

void ScrollerGradientDisplayer::OnEnable() {
    scrolled = scrollRect->OnValueChanged.Subscribe(this, &ScrollerGradientDisplayer::Refresh);
}

void ScrollerGradientDisplayer::Refresh() {
    // An offset of up to 1 still counts as the top.
    SetDisplayed(scrollRect->Offset().y > 1, gradientTransitions);
}

} // namespace Zelto
