/*
 * Moves a selection over the keys and presses them from hardware keys, by calling the same pointer
 * methods that a touch does. Each frame deals with releases first, then with presses, which count
 * only while the keyboard is open and within reach. A layout change moves the selection into the
 * new layout through FollowLayout(), and a separate holder for each of Space and Backspace ties a
 * release to the key that was pressed.
 */
#include "framework/ui/keyboard/VKeyboardInputNavigation.h"

#include <algorithm>
#include <array>

#include "framework/ui/keyboard/VKeyboard.h"
#include "framework/ui/keyboard/VKeyboardReach.h"

namespace Talvek::VKeyboard {

using Engine::Input::WasPressed;
using Engine::Input::WasReleased;

void VKeyboardInputNavigation::OnEnable() {
    keyboardEvents += VKeyboard::OnLayoutChanged.Subscribe(this, &VKeyboardInputNavigation::FollowLayout);
    keyboardEvents += VKeyboard::OnClosed.Subscribe(this, [this] {
        savedKeys.clear();
        steering = false;
        Forget();
    });
}

void VKeyboardInputNavigation::OnDisable() {
    keyboardEvents = {};
    Forget();
}

void VKeyboardInputNavigation::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        // Both holders are emptied before either key is let go, so the later release finds nothing
        // to act on.
        for (const auto& held : {std::exchange(heldByApply, {}), std::exchange(heldByErase, {})}) {
            if (held) {
                held->LetGo();
            }
        }
    }
}

void VKeyboardInputNavigation::OnUpdate() {
    // A lone space does not end the steering, because by default it is also the key that presses
    // the selection.
    if (const std::string& typed = Engine::Input::TypedText(); !typed.empty() && typed != " ") {
        steering = false;
    }
    if (!IsAnyOfItsKeysMoving()) {
        return;
    }
    // Whatever has come since the press, its release is never dropped: the key itself knows whether it may still act.
    if (WasReleased(applyKeyCode)) {
        return Release(heldByApply);
    }
    if (WasReleased(eraseKeyCode)) {
        return Release(heldByErase);
    }
    if (VKeyboard::State() != VKeyboardState::Opened || !currentKey || !IsWithinReach(*VKeyboard::Instance())) {
        return;
    }
    if (WasPressed(rightKeyCode)) {
        Steer(currentKey->RightKey());
    } else if (WasPressed(leftKeyCode)) {
        Steer(currentKey->LeftKey());
    }

    // A second chain rather than an else: Right and Up pressed in one frame both count, and the
    // step up starts from the key just reached.
    if (WasPressed(upKeyCode)) {
        Steer(currentKey->UpKey());
    } else if (WasPressed(downKeyCode)) {
        Steer(currentKey->DownKey());
    } else if (WasPressed(applyKeyCode)) {
        // Otherwise the space bar is a space, which `VKeyboardTyping` types.
        if (steering) {
            Hold(heldByApply, currentKey);
        }
    } else if (WasPressed(eraseKeyCode)) {
        // Without an erase key in this layout, the last character goes on the press itself.
        eraseKey ? Hold(heldByErase, eraseKey) : VKeyboard::Instance()->Erase();
    } else if (WasPressed(closeKeyCode)) {
        // The keyboard answers this press alone: the screen below would otherwise take it as its back key.
        Engine::Input::Consume(closeKeyCode);
        VKeyboard::Close(true);
    } else if (WasPressed(submitKeyCode)) {
        VKeyboard::Instance()->Submit();
    }
}

bool VKeyboardInputNavigation::IsAnyOfItsKeysMoving() const {
    return std::ranges::any_of(std::array{rightKeyCode, leftKeyCode, upKeyCode, downKeyCode, applyKeyCode, eraseKeyCode,
                                          closeKeyCode, submitKeyCode},
                               [](Engine::Key key) { return WasPressed(key) || WasReleased(key); });
}

void VKeyboardInputNavigation::FollowLayout(VKeyboardLayoutType type) {
    currentLayout = VKeyboard::Instance()->GetCurrentLayout();
    currentLayoutType = type;
    // Saved keys are filed by type alone, so after a change from Qwerty to Azerty they would still
    // point into the Qwerty layouts. They must go before DefaultKey() looks among them.
    if (const auto standard = VKeyboard::GetCurrentStandard(); std::exchange(currentStandard, standard) != standard) {
        savedKeys.clear();
    }
    Select(DefaultKey());
    eraseKey = currentLayout->FindKeyWithBehaviour(VKeyBehaviour::Erase);
    // The keys of the former layout were let go when it was put away.
    Forget();
}

Engine::Ref<VKey> VKeyboardInputNavigation::DefaultKey() const {
    if (const auto saved = savedKeys.find(currentLayoutType); saved != savedKeys.end()) {
        return saved->second;
    }
    if (!currentKey) {
        return currentLayout->DefaultKey();
    }
    // Keeps the selection in place: from the third row at x = 30 it goes to the key at x = 30 in
    // the new third row.
    return currentLayout->GetLine(currentKey->Line()->Index())
        .GetNavigableKeyAtPosition(currentKey->Transform().LocalPosition().x);
}

// Steering starts even at an edge where the selection cannot move. A layout change calls Select()
// directly and so does not start it.
void VKeyboardInputNavigation::Steer(const Engine::Ref<VKey>& key) {
    steering = true;
    Select(key);
}

void VKeyboardInputNavigation::Select(const Engine::Ref<VKey>& key) {
    // There is no neighbour past an edge, so the selection stays where it is.
    if (!key) {
        return;
    }
    if (currentKey) {
        currentKey->Unselect();
    }
    key->Select();
    savedKeys[currentLayoutType] = currentKey = key;
}

void VKeyboardInputNavigation::Hold(Engine::Ref<VKey>& holder, const Engine::Ref<VKey>& key) {
    // Before the press, which may itself change the layout.
    holder = key;
    key->OnPointerDown({});
}

void VKeyboardInputNavigation::Release(Engine::Ref<VKey>& holder) {
    // Emptied before the release acts, as that may switch the layout and so run Forget().
    if (const auto key = std::exchange(holder, {})) {
        key->OnPointerUp({});
    }
}

void VKeyboardInputNavigation::Forget() {
    heldByApply = heldByErase = {};
}

} // namespace Talvek::VKeyboard
