/*
 * Gives views their life cycle and their shortcuts to the `NavigationManager`. `Show` activates
 * the object before `OnEnter`, while `Hide` calls `OnExit` first and then lets `HideBehaviour`
 * decide about the object. The tick subscription lasts from `OnEnable` to `OnDisable`, so a
 * disabled view gets no ticks.
 */
#include "framework/ui/navigation/UIView.h"

#include "framework/ui/navigation/BackButtonHandler.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "framework/ui/navigation/UITransition.h"

namespace Talvek::Navigation {
namespace {

// An empty handle means that no popup was created, and nothing is shown.
void ShowIfCreated(const Engine::Ref<PopupView>& popup) {
    if (popup) {
        popup->Show();
    }
}

} // namespace

void UIView::Show() {
    Object().SetActive(true);
    OnEnter();
}

void UIView::Hide() {
    OnExit();
    // An object that is inactive by now, perhaps through `OnExit` itself, is left as it is,
    // whatever the behaviour says.
    if (!Object().IsActiveSelf()) {
        return;
    }
    if (HideBehaviour == HideBehaviour::Deactivate) {
        Object().SetActive(false);
    } else if (HideBehaviour == HideBehaviour::Destroy) {
        Object().Destroy();
    }
}

void UIView::SetUITransitionData(const Engine::Ref<const UITransitionData>& transitionIn,
                                 const Engine::Ref<const UITransitionData>& transitionOut) {
    if (transition) {
        transition->SetTransitionData(transitionIn, transitionOut);
    }
}

void UIView::ShowScreen(std::string_view screenName) {
    NavigationManager::Instance()->ShowScreen(screenName);
}

void UIView::ShowScreen(const Engine::Ref<ScreenData>& screen, ScreenParameters parameters) {
    NavigationManager::Instance()->ShowScreen(screen, std::move(parameters));
}

void UIView::ShowPopup(std::string_view popupName) {
    ShowIfCreated(NavigationManager::Instance()->CreatePopup(popupName));
}

void UIView::ShowPopup(const Engine::Ref<PopupData>& popup) {
    ShowIfCreated(NavigationManager::Instance()->CreatePopup(popup));
}

void UIView::ShowPopupOfType(ViewType type) {
    ShowPopup(NavigationManager::Instance()->FindPopupData(type));
}

void UIView::OnCreate() {
    if (auto* handler = Object().Get<BackButtonHandler>(); handler && handler->IsEnabled()) {
        handler->OnBack.Connect(*this, &UIView::GoBack);
    }
    // A name set before creation wins over the object's. It is settled before `OnCreated`, so a
    // subclass can read it there.
    if (name.empty()) {
        name = Object().Name();
    }
    OnCreated();
}

void UIView::OnEnable() {
    // Without a manager the view still works, but has no ticks until it is enabled again with one
    // present.
    if (const auto manager = NavigationManager::Instance()) {
        tick = manager->OnTick.Subscribe(this, &UIView::OnTick);
    }
}

void UIView::OnDisable() {
    tick = {};
}

} // namespace Talvek::Navigation
