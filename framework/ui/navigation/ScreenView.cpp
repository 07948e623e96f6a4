/*
 * Hides a recyclable screen by running its exit step and deactivating the object, leaves other
 * screens to UIView, and passes back requests to the navigation manager.
 */
#include "framework/ui/navigation/ScreenView.h"

#include "framework/ui/navigation/NavigationManager.h"

namespace Talvek::Navigation {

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
