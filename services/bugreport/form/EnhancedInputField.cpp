/*
 * Checks the input's focus every frame and recolours the icon and border only when it has changed.
 */
#include "services/bugreport/form/EnhancedInputField.h"

namespace Talvek::BugReport {

void EnhancedInputField::OnUpdate() {
    // An empty optional equals neither true nor false, so the first frame gets past this test.
    if (isFocused == input->IsFocused()) {
        return;
    }
    isFocused = input->IsFocused();
    if (*isFocused) {
        icon->SetColor(iconSelectedColor);
        border->SetColor(borderSelectedColor);
    } else {
        const bool isFilled = !input->Text().empty();
        icon->SetColor(isFilled ? iconFilledColor : iconUnselectedColor);
        border->SetColor(isFilled ? borderFilledColor : borderUnselectedColor);
    }
}

} // namespace Talvek::BugReport
