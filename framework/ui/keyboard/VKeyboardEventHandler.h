#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/keyboard/VKeyboardLayoutData.h"

namespace Talvek::VKeyboard {

class VKeyboard;

/// A component on the keyboard's object that hears every key press.
class IKeyboardEventHandler {
public:
    virtual ~IKeyboardEventHandler() = default;

    virtual void HandlePressDown(const VKeyData& data) = 0;
    virtual void HandlePressUp(const VKeyData& data) = 0;
    virtual void HandleLongPress(const VKeyData& data) = 0;
};

/// Does to the keyboard what the pressed key's data says.
class VKeyboardEventHandler : public Engine::Component, public IKeyboardEventHandler {
public:
    void HandlePressDown(const VKeyData& data) override { HandleKeyBehaviour(data.OnPressDown, data); }
    void HandlePressUp(const VKeyData& data) override { HandleKeyBehaviour(data.OnPressUp, data); }
    void HandleLongPress(const VKeyData& data) override { HandleKeyBehaviour(data.OnLongPress, data); }
    void HandleKeyBehaviour(VKeyBehaviour behaviour, const VKeyData& data) const;

protected:
    void OnCreate() override;

private:
    Engine::Ref<VKeyboard> keyboard;
};

} // namespace Talvek::VKeyboard
