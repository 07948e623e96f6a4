/*
 * Keeps a list of live particles, which `Emit` fills, `OnUpdate` ages, steers and thins out, and
 * `Paint` draws. An update emits before it advances, so new particles already move in the frame
 * that made them. Particle positions count from the centre of the rectangle, not from its corner.
 * Changes to the list or its particles are followed by `Changes::MarkLook`.
 */
#include "engine/ui/effects/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "engine/base/Lifetime.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Painter.h"

namespace Engine {
namespace {

constexpr int MaxParticles = 2000;
/// The speed that a force field steers particles to, for each unit of its gravity.
constexpr float SpeedPerGravity = 480;
/// The part of its life over which a particle fades.
constexpr float FadingShare = 0.3F;
constexpr float ConfettiAspect = 0.6F;

/// Each system draws from a generator of its own, seeded from here.
std::mt19937 seeds;

// Putting the generator back to its default seed restarts the sequence, so systems created in the
// same order get the same seeds again.
const Lifetime::Enrolment fresh([] { seeds = {}; });

Vec2 Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

void ParticleSystem::Emit(int count) {
    // What exceeds the limit is dropped, not owed to a later frame.
    for (; count > 0 && ParticleCount() < MaxParticles; --count) {
        // The picks share one generator, so adding or reordering one changes everything that a
        // seed produces afterwards.
        particles.push_back({.position = spread * Vec2{Pick({-0.5F, 0.5F}), Pick({-0.5F, 0.5F})},
                             .velocity = Direction(Pick(direction)) * Pick(speed),
                             .color = startColor.At(Pick({0, 1})),
                             .size = Pick(size),
                             .rotation = spin.min == 0 && spin.max == 0 ? 0 : Pick({0, 360}),
                             .spin = Pick(spin),
                             .lifetime = Pick(lifetime)});
        Changes::MarkLook();
    }
}

void ParticleSystem::Clear() {
    if (!particles.empty()) {
        particles.clear();
        Changes::MarkLook();
    }
}

void ParticleSystem::Paint(Painter& painter, const Rect& rect) const {
    // One picture for all sizes keeps the particles in one batch.
    const Picture picture = painter.Prepare(material.Get<Sprite>("_MainTex").texture, {size.max, size.max});
    for (const Particle& particle : particles) {
        const Vec2 extent = Vec2(1, picture.texture ? 1 : ConfettiAspect) * particle.size;
        const Rect shape{-extent / 2, extent};
        const Vec2 across = Direction(particle.rotation);
        // With a lifetime of 1 second, a particle keeps its full alpha until 0.7 and has half of
        // it at 0.85, as 0.15 / 0.3 is 0.5.
        const float fade = fadeOut ? Clamp01((1 - particle.age / particle.lifetime) / FadingShare) : 1;
        painter.Fill(
            picture.texture ? Mesh::Quad(shape) : Mesh::RoundedRect(shape, 0, painter.Pixel()),
            {.color = particle.color * Color().WithAlpha(Color().a * fade), .picture = picture, .pictureRect = shape},
            {across, {-across.y, across.x}, rect.Center() + particle.position});
    }
}

unsigned ParticleSystem::NextSeed() {
    return seeds();
}

float ParticleSystem::Pick(Range range) {
    return Lerp(range.min, range.max, std::uniform_real_distribution<float>()(random));
}

bool ParticleSystem::Advance(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.rotation += particle.spin * seconds;
    // The exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as one whole step.
    particle.velocity = (particle.velocity + acceleration * seconds) * std::exp(-drag * seconds);

    for (const Ref<ForceField>& field : forceFields) {
        if (!field || !field->IsActiveAndEnabled() || field->gravity <= 0) {
            continue;
        }
        const Vec2 target = Transform().ToLocal(field->Transform().WorldRect().Center());
        const Vec2 way = target - Transform().LocalRect().Center() - particle.position;
        // A fast particle is caught when this step would carry it past the field.
        if (way.Length() <= std::max(field->catchRadius, particle.velocity.Length() * seconds)) {
            return true;
        }
        // Steering, unlike a bare pull, cannot leave a particle in orbit.
        const Vec2 wanted = way * (field->gravity * SpeedPerGravity / way.Length());
        // `way` is not zero here, since a particle right on the target was caught above. Gravity 2
        // asks for 960 units a second, and after half a second exp(-1), about 0.37, of the old
        // velocity is left.
        particle.velocity = Lerp(wanted, particle.velocity, std::exp(-field->gravity * seconds));
    }
    particle.position += particle.velocity * seconds;
    return false;
}

void ParticleSystem::OnUpdate() {
    const float seconds = Time::Delta();
    // The fraction carries over: at a rate of 90 and 60 frames a second, 1.5 fall due each time,
    // so frames emit 1 and 2 in turn.
    owedParticles += rate * seconds;
    const float due = std::floor(owedParticles);
    owedParticles -= due;
    Emit(static_cast<int>(due));
    if (particles.empty() || seconds <= 0) {
        return;
    }

    int caught = 0;
    for (Particle& particle : particles) {
        if (Advance(particle, seconds)) {
            // Ageing it to its full lifetime lets the one removal below take caught and expired
            // particles alike.
            particle.age = particle.lifetime;
            ++caught;
        }
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    Changes::MarkLook();
    // Raised only after the loop and the removal, since a handler may call `Emit` or `Clear` and
    // change the list.
    for (; caught > 0; --caught) {
        OnCollision.Raise();
    }
}

} // namespace Engine
