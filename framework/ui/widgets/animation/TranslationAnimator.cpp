/*
 * Steps its object along a curve, measured from the position that Play is given.
 */
#include "framework/ui/widgets/animation/TranslationAnimator.h"

#include "engine/scene/Time.h"

namespace Zelto {

Engine::Routine TranslationAnimator::Play(Engine::Vec2 defaultPos) {
    // A duration of zero never enters the loop, so the division is not reached.
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::Delta()) {
        Transform().SetWorldPosition(defaultPos + deltaTranslation * animationCurve(elapsed / duration));
        co_await Engine::NextFrame();
    }
}

} // namespace Zelto
