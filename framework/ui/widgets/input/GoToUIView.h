#pragma once

#include "framework/ui/navigation/UIView.h"

namespace Zelto {

/// Lets a template wire a button to a screen or a popup.
class GoToUIView : public Engine::Component {
public:
    static void ShowPopup(const Engine::Ref<Talvek::Navigation::PopupData>& popup) {
        Talvek::Navigation::UIView::ShowPopup(popup);
    }

    static void ShowScreen(const Engine::Ref<Talvek::Navigation::ScreenData>& screen) {
        Talvek::Navigation::UIView::ShowScreen(screen);
    }
};

} // namespace Zelto
