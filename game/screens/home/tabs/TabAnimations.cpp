/*
 * Runs the scale tween behind the tab transitions.
 */
#include "game/screens/home/tabs/TabAnimations.h"

#include <cmath>

#include "engine/scene/animation/Tween.h"

namespace Zelto {

void TabAnimations::Play(Engine::Vec2 from, Engine::Vec2 to, float duration, const Engine::Curve& curve) {
    const auto step = [this, from, to](float progress) {
        // Only x is interpolated and serves both axes, so the swelling is uniform until the end
        // sets the exact target.
        const float scale = std::lerp(from.x, to.x, Engine::Clamp01(progress));
        target->Transform().SetLocalScale({scale, scale});
    };
    // Two tweens at once would fight over the scale.
    StopAllRoutines();
    StartRoutine(Engine::Tween({duration, curve}, step, [this, to] { target->Transform().SetLocalScale(to); }));
}

} // namespace Zelto
