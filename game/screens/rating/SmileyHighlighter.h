#pragma once

#include <vector>

#include "engine/ui/effects/ParticleSystem.h"

namespace Zelto {

class SmileyComponent;

/// Throws sparks around the chosen smiley.
class SmileyHighlighter : public Engine::Component {
public:
    void Highlight(const SmileyComponent& smiley);

    /// On an inactive object.
    Engine::Ref<Engine::ParticleSystem> particleSys;
    /// One for each smiley.
    std::vector<Engine::Gradient> startColors;
};

} // namespace Zelto
