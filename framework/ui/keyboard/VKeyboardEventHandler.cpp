/*
 * Turns a key's behaviour value into at most one call on the keyboard. Press down, press up and
 * long press each pass their own field of the key's data, so one key can do something different
 * for each.
 */
#include "framework/ui/keyboard/VKeyboardEventHandler.h"

#include "framework/ui/keyboard/VKeyboard.h"

namespace Talvek::VKeyboard {

void VKeyboardEventHandler::HandleKeyBehaviour(VKeyBehaviour behaviour, const VKeyData& data) const {
    using enum VKeyBehaviour;
    using Type = VKeyboardLayoutType;
    switch (behaviour) {
    case None:
    case Highlight:
        return;
    // The label doubles as the typed text: a key labelled "a" writes "a".
    case Write:
        return keyboard->Write(data.Label);
    case Erase:
        return keyboard->Erase();
    case Clear:
        return keyboard->Clear();
    case ToLowerLetters:
        return keyboard->SwitchLayout(Type::LowerLetter);
    case ToUpperLetters:
        return keyboard->SwitchLayout(Type::UpperLetter);
    case ToNumbers:
        return keyboard->SwitchLayout(Type::Numbers);
    case ToSpecialChars:
        return keyboard->SwitchLayout(Type::SpecialChars);
    case ToCustomType1:
        return keyboard->SwitchLayout(Type::CustomType1);
    case ToCustomType2:
        return keyboard->SwitchLayout(Type::CustomType2);
    case ToCustomType3:
        return keyboard->SwitchLayout(Type::CustomType3);
    case Submit:
        return keyboard->Submit();
    }
}

void VKeyboardEventHandler::OnCreate() {
    // The keyboard must sit on the same object, as HandleKeyBehaviour() uses this reference
    // unchecked.
    keyboard = Object().Require<VKeyboard>();
}

} // namespace Talvek::VKeyboard
