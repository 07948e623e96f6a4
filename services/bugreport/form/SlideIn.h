#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/animation/Tween.h"

namespace Talvek::BugReport {

/// Moves an object `offset` away from its place now, and gives the routine that brings it back.
inline Engine::Routine SlideIn(Engine::Ref<Engine::SceneObject> object, Engine::Vec2 offset, float delay = 0) {
    constexpr float Seconds = 0.3F;
    const auto step = [object, offset, place = object->Transform().AnchoredPosition()](float progress) {
        object->Transform().SetAnchoredPosition(Engine::Lerp(place + offset, place, progress));
    };
    step(0);
    return Engine::Tween({.duration = Seconds, .curve = Engine::Curves::EaseOut, .delay = delay}, step);
}

} // namespace Talvek::BugReport
