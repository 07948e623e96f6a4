#pragma once

#include <map>

#include "engine/system/input/Input.h"
#include "framework/ui/keyboard/VKeyboardLayout.h"

namespace Talvek::VKeyboard {

/// Lets arrow keys or a remote control move a selection over the on-screen keyboard and press its keys, while a finger
/// could reach them too.
class VKeyboardInputNavigation : public Engine::Component {
public:
    [[nodiscard]] Engine::Ref<VKey> CurrentKey() const { return currentKey; }
    /// From an arrow key until a character is typed or the keyboard closes. Only then does the space bar press the
    /// selected key, so that a player who types on the computer's keyboard gets the spaces that they type.
    [[nodiscard]] bool IsSteering() const { return steering; }

    Engine::Key rightKeyCode = Engine::Key::Right;
    Engine::Key leftKeyCode = Engine::Key::Left;
    Engine::Key upKeyCode = Engine::Key::Up;
    Engine::Key downKeyCode = Engine::Key::Down;
    Engine::Key applyKeyCode = Engine::Key::Space;
    Engine::Key eraseKeyCode = Engine::Key::Backspace;
    Engine::Key closeKeyCode = Engine::Key::Escape;
    Engine::Key submitKeyCode = Engine::Key::Return;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    /// A key that the space bar or Backspace holds when the focus goes is let go without acting, as a finger's is: the
    /// release comes when the player is elsewhere.
    void OnApplicationFocus(bool hasFocus) override;

    /// Whether a press or a release in this frame is one of its keys, before the dearer look at what covers the
    /// keyboard.
    [[nodiscard]] bool IsAnyOfItsKeysMoving() const;
    void FollowLayout(VKeyboardLayoutType type);
    [[nodiscard]] Engine::Ref<VKey> DefaultKey() const;
    void Steer(const Engine::Ref<VKey>& key);
    void Select(const Engine::Ref<VKey>& key);
    static void Hold(Engine::Ref<VKey>& holder, const Engine::Ref<VKey>& key);
    static void Release(Engine::Ref<VKey>& holder);
    void Forget();

    Engine::Ref<VKeyboardLayout> currentLayout;
    VKeyboardLayoutType currentLayoutType = VKeyboardLayoutType::LowerLetter;
    VKeyboardStandard currentStandard = VKeyboardStandard::Qwerty;
    Engine::Ref<VKey> currentKey;
    Engine::Ref<VKey> eraseKey;
    std::map<VKeyboardLayoutType, Engine::Ref<VKey>> savedKeys;
    bool steering = false;
    /// What the space bar and Backspace hold down, so that each release reaches the key that its press did.
    Engine::Ref<VKey> heldByApply;
    Engine::Ref<VKey> heldByErase;
    Engine::Subscriptions keyboardEvents;
};

} // namespace Talvek::VKeyboard
