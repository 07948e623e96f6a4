/*
 * Plays a sound on press and then calls the base handler, without which the press would lose its
 * inherited handling.
 */
#pragma once

#include "engine/system/media/Audio.h"
#include "framework/ui/keyboard/VKeyboardEventHandler.h"

namespace Zelto {

/// Makes the keyboard's keys click.
class VKeyboardEventHandlerWithSound : public Talvek::VKeyboard::VKeyboardEventHandler {
public:
    void HandlePressDown(const Talvek::VKeyboard::VKeyData& data) override {
        Engine::Audio::Play("keyboard-touch");
        VKeyboardEventHandler::HandlePressDown(data);
    }
};

} // namespace Zelto
