#pragma once

#include "engine/system/input/Input.h"
#include "engine/ui/graphics/DrawOrder.h"

namespace Zelto::ExtendedInputEvents {

/// Whether the first finger is on something that takes touches.
[[nodiscard]] inline bool IsPointerOverUiElement() {
    const auto touches = Engine::Input::Touches();
    return !touches.empty() && !Engine::HitTest(touches.front().position).empty();
}

} // namespace Zelto::ExtendedInputEvents
