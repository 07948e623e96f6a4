#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Sprite.h"

namespace Talvek::VKeyboard {

enum class VKeyboardStandard { Qwerty, Azerty, Qwertz };

enum class VKeyboardLayoutType {
    LowerLetter,
    UpperLetter,
    Numbers,
    SpecialChars,
    CustomType1,
    CustomType2,
    CustomType3
};

/// What one kind of press does.
enum class VKeyBehaviour {
    None,
    Write,
    /// Shows the key's preview while it is held.
    Highlight,
    Erase,
    Clear,
    ToLowerLetters,
    ToUpperLetters,
    ToNumbers,
    ToSpecialChars,
    ToCustomType1,
    ToCustomType2,
    ToCustomType3,
    Submit,
};

/// One key. Without a label and an icon it is a spacer.
struct VKeyData {
    std::string Label;
    Engine::Sprite Icon;
    bool SpecialKey = false;
    /// Its share of the row; for a spacer, its width in units.
    float Width = 10;
    VKeyBehaviour OnPressDown = VKeyBehaviour::Highlight;
    VKeyBehaviour OnPressUp = VKeyBehaviour::Write;
    VKeyBehaviour OnLongPress = VKeyBehaviour::None;
};

/// The keys of one layout, top row first.
struct VKeyboardLayoutData {
    VKeyboardStandard Standard = VKeyboardStandard::Qwerty;
    VKeyboardLayoutType Type = VKeyboardLayoutType::LowerLetter;
    std::vector<VKeyData> Line1;
    std::vector<VKeyData> Line2;
    std::vector<VKeyData> Line3;
    std::vector<VKeyData> Line4;
};

} // namespace Talvek::VKeyboard
