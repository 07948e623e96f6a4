#pragma once

#include <string>
#include <vector>

#include "engine/ui/effects/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "game/screens/theming/ThemeElementConfig.h"

namespace Zelto {

/// Dresses parts of a screen in the look of the current world. A part that has no look for a world stays as it is.
class WorldCustomizer : public Engine::Component {
public:
    struct ThemeElement {
        Zelto::ThemeElementConfig ThemeElementConfig;
        /// These two take the colour.
        std::vector<Engine::Ref<Engine::Label>> Texts;
        std::vector<Engine::Ref<Engine::Image>> Images;
        /// These two take the gradient.
        std::vector<Engine::Ref<Engine::GradientFill>> GradientFills;
        std::vector<Engine::Ref<Engine::ParticleSystem>> ParticleSystems;
        /// These take the material.
        std::vector<Engine::Ref<Engine::ParticleSystem>> UiParticleEffects;
    };

    void RefreshTheme(const std::string& worldId) const;
    void HandleWorldChanged(const std::string& worldId) const { RefreshTheme(worldId); }

    std::vector<ThemeElement> themeElements;

private:
    void OnEnable() override;
    void OnDisable() override { worldChanged = {}; }

    Engine::Subscription worldChanged;
};

} // namespace Zelto
