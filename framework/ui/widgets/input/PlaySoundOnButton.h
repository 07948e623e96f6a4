#pragma once

#include <string>

#include "engine/system/media/Audio.h"
#include "engine/ui/controls/Button.h"

namespace Zelto {

/// Plays a sound for each click of a button.
class PlaySoundOnButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    std::string soundName;

private:
    void OnEnable() override { clicked = button->OnClick.Subscribe(this, &PlaySoundOnButton::Play); }
    void OnDisable() override { clicked = {}; }
    void Play() const { Engine::Audio::Play(soundName); }

    Engine::Subscription clicked;
};

} // namespace Zelto
