#pragma once

#include "engine/system/input/Input.h"
#include "engine/ui/controls/Button.h"

namespace Zelto {

/// A shortcut for developers: it hides its object, and once that is activated the key V clicks its button.
class ActivateOnDebug : public Engine::Component {
public:
    void TriggerClick() const { button->Click(); }

private:
    void OnCreate() override {
        button = Object().Require<Engine::Button>();
        Object().SetActive(false);
    }

    void OnUpdate() override {
        if (Engine::Input::WasPressed(Engine::Key::V)) {
            TriggerClick();
        }
    }

    Engine::Ref<Engine::Button> button;
};

} // namespace Zelto
