/*
 * Decides whether a request to dismiss a popup reaches the navigation base class.
 */
#include "game/core/views/BasePopup.h"

namespace Zelto {

using Talvek::Navigation::PopupResultRef;

bool IsResult(const PopupResultRef& result, std::string_view name) {
    return result && result->Name() == name;
}

void BasePopup::Close(const PopupResultRef& result) {
    // A null result does not count as "Close", so it gets through even when the popup is
    // unskippable.
    if (isSkippable || !IsResult(result, "Close")) {
        isSkippable = true;
        PopupView::Close(result);
    }
}

void BasePopup::Hide() {
    if (isSkippable) {
        PopupView::Hide();
    }
}

} // namespace Zelto
