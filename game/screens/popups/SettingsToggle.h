#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Zelto {

/// Switches one setting, and shows whether it is on.
class SettingsToggle : public Engine::Component {
public:
    void ToggleSetting() const;
    void Refresh() const;

    std::string settingId;
    Engine::Ref<Engine::SceneObject> iconOn;
    Engine::Ref<Engine::SceneObject> iconOff;

private:
    void OnStart() override { Refresh(); }
};

} // namespace Zelto
