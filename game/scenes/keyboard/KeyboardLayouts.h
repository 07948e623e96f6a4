#pragma once

#include <vector>

#include "framework/ui/keyboard/VKeyboardLayoutData.h"

namespace Zelto {

/// Lower case, upper case, digits and accented letters, in each of the three standards.
[[nodiscard]] std::vector<Talvek::VKeyboard::VKeyboardLayoutData> KeyboardLayouts();

} // namespace Zelto
