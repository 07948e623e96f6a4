/*
 * Turns its object a little further each frame, in proportion to the frame's time.
 */
#pragma once

#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace Zelto {

/// Spins its object.
class Rotation : public Engine::Component {
public:
    void SetSpeed(float speed) { Speed = speed; }

    /// Degrees a second, anticlockwise.
    float values = 0;
    float Speed = 1;

private:
    void OnUpdate() override {
        // fmod keeps the angle within one turn: 350 plus 20 gives 10.
        Transform().SetRotation(std::fmod(Transform().Rotation() + values * Speed * Engine::Time::Delta(), 360.F));
    }
};

} // namespace Zelto
