/*
 * Adds up how long the first touch lasts, and raises the tap if it ends soon enough.
 */
#include "framework/ui/widgets/input/SimpleTapWatcher.h"

#include "engine/scene/Time.h"
#include "engine/system/input/Input.h"

namespace Zelto {

void SimpleTapWatcher::OnUpdate() {
    using enum Engine::TouchPhase;
    const auto touches = Engine::Input::Touches();
    // Having no touch counts as Canceled, which clears the time below without raising a tap.
    const auto phase = touches.empty() ? Canceled : touches.front().phase;
    if (phase == Stationary || phase == Moved) {
        tapTime += Engine::Time::Delta();
    } else if (std::exchange(tapTime, 0) < maxTapDuration && phase == Ended) {
        OnTap.Raise();
    }
}

} // namespace Zelto
