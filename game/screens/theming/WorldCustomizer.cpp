/*
 * Applies a world's look to the listed parts of a screen. Enabling the component subscribes it to
 * world changes and dresses the parts at once; each later change takes the same path. For every
 * element, the colour, gradient and material are looked up separately, so a world may define just
 * some of them.
 */
#include "game/screens/theming/WorldCustomizer.h"

#include "game/core/GameManager.h"

namespace Zelto {
namespace {

// Skips references that are empty, so one missing part does not stop the rest from being dressed.
template <class Part, class Action>
void ForEachLiving(const std::vector<Engine::Ref<Part>>& parts, Action action) {
    for (const auto& part : parts) {
        if (part) {
            action(*part);
        }
    }
}

void Apply(const WorldCustomizer::ThemeElement& element, const std::string& worldId) {
    const ThemeElementConfig& config = element.ThemeElementConfig;
    if (const auto color = config.GetColor(worldId)) {
        // Takes the common `Graphic` type, so the same lambda serves labels and images.
        const auto tint = [&](Engine::Graphic& graphic) { graphic.SetColor(*color); };
        ForEachLiving(element.Texts, tint);
        ForEachLiving(element.Images, tint);
    }
    if (const auto data = config.GetGradientData(worldId)) {
        ForEachLiving(element.GradientFills, [&](Engine::GradientFill& fill) {
            fill.SetGradient(data->Gradient);
            fill.SetAngle(data->Angle);
        });
        // Particles take the gradient's colours only; the angle applies to the fills.
        ForEachLiving(element.ParticleSystems, [&](auto& particles) { particles.startColor = data->Gradient; });
    }
    if (const auto material = config.GetMaterial(worldId)) {
        ForEachLiving(element.UiParticleEffects, [&](auto& particles) { particles.material = *material; });
    }
}

} // namespace

void WorldCustomizer::RefreshTheme(const std::string& worldId) const {
    for (const ThemeElement& element : themeElements) {
        Apply(element, worldId);
    }
}

void WorldCustomizer::OnEnable() {
    QuestionManager& questions = GameManager::QuestionManager();
    worldChanged = questions.OnWorldChange.Subscribe(this, &WorldCustomizer::HandleWorldChanged);
    // The subscription is dropped while disabled, so a change made in that time is caught up here.
    HandleWorldChanged(questions.CurrentWorldId());
}

} // namespace Zelto
