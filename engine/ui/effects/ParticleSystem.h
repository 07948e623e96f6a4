#pragma once

#include <random>
#include <vector>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Material.h"

namespace Engine {

/// Pulls the particles of the systems that list it toward its object's centre, and catches those that get there.
class ForceField : public Component {
public:
    /// At 0 it neither pulls nor catches. At 9 a particle crosses the screen in about half a second.
    float gravity = 0;
    float catchRadius = 40;
};

/// Throws small pictures out from its object's centre. They show the material's "_MainTex", or are plain confetti.
class ParticleSystem : public Graphic {
public:
    struct Range {
        float min = 0;
        float max = 0;
    };

    void Emit(int count);
    /// Removes every particle.
    void Clear();
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Paint(Painter& painter, const Rect& rect) const override;

    Material material;
    /// Each particle takes a colour from a random place in it.
    Gradient startColor;
    /// Emitted whenever the component is enabled.
    int burst = 0;
    /// Particles a second, for as long as the component is enabled.
    float rate = 0;
    /// They start anywhere in a box of this size.
    Vec2 spread;
    Range lifetime{0.8F, 1.2F};
    Range speed{300, 700};
    /// Degrees anticlockwise from the right.
    Range direction{0, 360};
    Range size{24, 40};
    /// Degrees a second.
    Range spin;
    Vec2 acceleration;
    /// How quickly they slow down, per second.
    float drag = 0;
    bool fadeOut = true;

    std::vector<Ref<ForceField>> forceFields;
    /// Raised for each particle that a force field catches.
    Event<> OnCollision;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Engine::Color color;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    /// Each system throws differently, yet every run of the program looks the same.
    [[nodiscard]] static unsigned NextSeed();
    [[nodiscard]] float Pick(Range range);
    /// Moves a particle on, and answers whether a force field has caught it.
    bool Advance(Particle& particle, float seconds) const;

    void OnEnable() override { Emit(burst); }
    void OnUpdate() override;
    void OnDisable() override { Clear(); }

    std::vector<Particle> particles;
    std::minstd_rand random{NextSeed()};
    float owedParticles = 0;
};

} // namespace Engine
