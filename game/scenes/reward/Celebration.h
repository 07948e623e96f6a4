#pragma once

#include "engine/ui/effects/ParticleSystem.h"
#include "engine/ui/effects/Transition.h"
#include "game/scenes/kit/Kit.h"

/// What the moments of success have in common.
namespace Zelto::Celebration {

using Engine::SceneObject;

/// Shot upward from the middle of `parent` whenever it is shown.
Engine::ParticleSystem& Confetti(SceneObject& parent, int count);
/// Makes `object` spring up whenever it is shown.
Engine::ScaleTransition& Pop(SceneObject& object, float delay = 0);
/// An icon that springs up and sways before a glow.
SceneObject& Prize(SceneObject& parent, std::string_view icon, float size);

/// A number of coins, which the game fills in.
struct AmountParts {
    SceneObject& row;
    Engine::Label& label;
    Engine::Image& icon;
};
AmountParts Amount(SceneObject& parent, float textSize);

Engine::Button& ContinueButton(SceneObject& parent, const Theme::Raised& look = Theme::Primary);

/// Offers a video. Its caption takes the factor.
struct MultiplyParts {
    Engine::Button& button;
    Talvek::Localization::LocalizeText& caption;
};
MultiplyParts MultiplyButton(SceneObject& parent);

} // namespace Zelto::Celebration
