/*
 * Samples a single point, the centre of the key area: the first hit there must belong to the
 * keyboard, after an open popup or focused text field has ruled it out.
 */
#include "framework/ui/keyboard/VKeyboardReach.h"

#include "engine/ui/controls/TextInput.h"
#include "engine/ui/graphics/DrawOrder.h"
#include "framework/ui/navigation/PopupView.h"

namespace Talvek::VKeyboard {

bool IsWithinReach(const VKeyboard& keyboard) {
    if (Engine::TextInput::IsAnyFocused() || !Navigation::PopupView::AllPopups().empty()) {
        return false;
    }
    const auto hits = Engine::HitTest(keyboard.layoutContainer->Transform().WorldRect().Center());
    return !hits.empty() && hits.front()->IsWithin(keyboard.Object());
}

} // namespace Talvek::VKeyboard
