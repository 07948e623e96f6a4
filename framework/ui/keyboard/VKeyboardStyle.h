/*
 * Holds the default look of the keys as plain member initialisers, so a style can override single
 * fields and keep the rest.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/ui/text/Label.h"

namespace Talvek::VKeyboard {

/// The colours and lettering of the keys.
struct VKeyboardStyle {
    Engine::Color BackgroundColor{0.79F, 0.84F, 0.86F, 1};
    Engine::Color StandardKeyColor = Engine::Colors::White;
    Engine::Color SpecialKeyColor{0.56F, 0.69F, 0.73F, 1};
    Engine::Color SubmitKeyColor{0, 0.77F, 1, 1};
    Engine::Color FontColor = Engine::Colors::Black;
    Engine::Color IconColor = Engine::Colors::Black;
    // The only colour written out here with a last component below 1.
    Engine::Color SelectionColor{1, 0.27F, 0.59F, 0.6F};
    Engine::FontWeight KeyLabelFont = Engine::FontWeight::Bold;
    float StandardFontSize = 50;
    float SpecialFontSize = 40;
    float SubmitFontSize = 40;
};

} // namespace Talvek::VKeyboard
