#pragma once

#include "framework/ui/keyboard/VKeyboard.h"

namespace Talvek::VKeyboard {

/// Whether a finger could press the keyboard's keys now: no popup is open, no text field has the focus and nothing,
/// such as a tutorial or an advertisement, covers them. The computer's keys press them only then.
[[nodiscard]] bool IsWithinReach(const VKeyboard& keyboard);

} // namespace Talvek::VKeyboard
