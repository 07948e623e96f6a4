#pragma once

#include <string>

#include "engine/ui/effects/ParticleSystem.h"

namespace Zelto {

/// Scatters a handful of coins or stars, then draws them into a counter.
class CountableResourceParticleAttractor : public Engine::Component {
public:
    void StartAnimation(int particleCount);
    void UpdateFxMaterial(Engine::Material material) const { _particleSystem->material = std::move(material); }
    void BoostParticleAttractorGravity() const { particleSystemForceField->gravity = ParticleForceFieldBoost; }

    /// Once for each `StartAnimation`.
    Engine::Event<> OnFirstParticleEnter;
    Engine::Event<> OnParticleEnter;

    std::string emitSoundName;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Ref<Engine::ForceField> particleSystemForceField;
    float ParticleForceFieldBoost = 9;

private:
    void OnCreate() override;
    void OnDisable() override;
    Engine::Routine Emit(int particleCount);
    void OnParticleCollision();

    bool canDispatchOnFirstParticleEnter = false;
};

} // namespace Zelto
