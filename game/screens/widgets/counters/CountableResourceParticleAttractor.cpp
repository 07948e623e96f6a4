/*
 * Emits particles with the force field at rest, lets them spread briefly, then raises the gravity
 * to draw them in. Each collision raises OnParticleEnter, and the first one after an emission also
 * raises OnFirstParticleEnter.
 */
#include "game/screens/widgets/counters/CountableResourceParticleAttractor.h"

#include "engine/system/media/Audio.h"

namespace Zelto {
namespace {

constexpr float ScatterSeconds = 0.4F;

} // namespace

void CountableResourceParticleAttractor::StartAnimation(int particleCount) {
    StartRoutine(Emit(particleCount));
}

void CountableResourceParticleAttractor::OnCreate() {
    _particleSystem->forceFields = {particleSystemForceField};
    _particleSystem->OnCollision.Connect(*this, &CountableResourceParticleAttractor::OnParticleCollision);
}

void CountableResourceParticleAttractor::OnDisable() {
    // Also ends an Emit that is still waiting, which could otherwise send out its burst after the
    // clearing.
    StopAllRoutines();
    _particleSystem->Clear();
}

Engine::Routine CountableResourceParticleAttractor::Emit(int particleCount) {
    // A screen that has just been built needs these to settle its layout.
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();

    // An earlier run leaves the gravity raised, and new particles would be drawn in without
    // scattering.
    particleSystemForceField->gravity = 0;
    // Armed before the emission, so that even an immediate collision counts as the first.
    canDispatchOnFirstParticleEnter = true;
    _particleSystem->Emit(particleCount);
    if (!emitSoundName.empty()) {
        Engine::Audio::Play(emitSoundName);
    }
    co_await Engine::Seconds(ScatterSeconds);
    BoostParticleAttractorGravity();
}

void CountableResourceParticleAttractor::OnParticleCollision() {
    OnParticleEnter.Raise();
    // Disarmed before the event is raised, so later collisions of the same burst do not repeat it.
    if (std::exchange(canDispatchOnFirstParticleEnter, false)) {
        OnFirstParticleEnter.Raise();
    }
}

} // namespace Zelto
