#include "framework/ui/navigation/ScreenView.h"

#include "engine/base/Lifetime.h"
#include "framework/ui/navigation/NavigationManager.h"

namespace Talvek::Navigation {
namespace {

const Engine::Lifetime::Enrolment fresh([] { ScreenView::OnScreenShown.Clear(); });

} // namespace

void ScreenView::Hide() {
    if (Recyclable) {
        OnExit();
        Object().SetActive(false);
    } else {
        UIView::Hide();
    }
}

void ScreenView::GoBack() {
    NavigationManager::Instance()->GoBack();
}

} // namespace Talvek::Navigation
