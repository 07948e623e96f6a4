#include "framework/ui/keyboard/VKeyboardInputNavigation.h"

#include "framework/ui/keyboard/VKeyboard.h"

namespace Talvek::VKeyboard {

using Engine::Input::WasPressed;
using Engine::Input::WasReleased;

void VKeyboardInputNavigation::OnEnable() {
    keyboardEvents += VKeyboard::OnLayoutChanged.Subscribe(this, &VKeyboardInputNavigation::FollowLayout);
    keyboardEvents += VKeyboard::OnClosed.Subscribe(this, [this] { savedKeys.clear(); });
}

void VKeyboardInputNavigation::OnUpdate() {
    if (VKeyboard::State() != VKeyboardState::Opened || !currentKey) {
        return;
    }
    if (WasPressed(rightKeyCode)) {
        Select(currentKey->RightKey());
    } else if (WasPressed(leftKeyCode)) {
        Select(currentKey->LeftKey());
    }

    if (WasPressed(upKeyCode)) {
        Select(currentKey->UpKey());
    } else if (WasPressed(downKeyCode)) {
        Select(currentKey->DownKey());
    } else if (WasPressed(applyKeyCode)) {
        currentKey->OnPointerDown({});
    } else if (WasReleased(applyKeyCode)) {
        currentKey->OnPointerUp({});
    } else if (WasPressed(eraseKeyCode)) {
        eraseKey ? eraseKey->OnPointerDown({}) : VKeyboard::Instance()->Erase();
    } else if (WasReleased(eraseKeyCode) && eraseKey) {
        eraseKey->OnPointerUp({});
    } else if (WasPressed(closeKeyCode)) {
        VKeyboard::Close(true);
    } else if (WasPressed(submitKeyCode)) {
        VKeyboard::Instance()->Submit();
    }
}

void VKeyboardInputNavigation::FollowLayout(VKeyboardLayoutType type) {
    currentLayout = VKeyboard::Instance()->GetCurrentLayout();
    currentLayoutType = type;
    if (const auto standard = VKeyboard::GetCurrentStandard(); std::exchange(currentStandard, standard) != standard) {
        savedKeys.clear();
    }
    Select(DefaultKey());
    eraseKey = currentLayout->FindKeyWithBehaviour(VKeyBehaviour::Erase);
}

Engine::Ref<VKey> VKeyboardInputNavigation::DefaultKey() const {
    if (const auto saved = savedKeys.find(currentLayoutType); saved != savedKeys.end()) {
        return saved->second;
    }
    if (!currentKey) {
        return currentLayout->DefaultKey();
    }
    return currentLayout->GetLine(currentKey->Line()->Index())
        .GetNavigableKeyAtPosition(currentKey->Transform().LocalPosition().x);
}

void VKeyboardInputNavigation::Select(const Engine::Ref<VKey>& key) {
    if (!key) {
        return;
    }
    if (currentKey) {
        currentKey->Unselect();
    }
    key->Select();
    savedKeys[currentLayoutType] = currentKey = key;
}

} // namespace Talvek::VKeyboard
