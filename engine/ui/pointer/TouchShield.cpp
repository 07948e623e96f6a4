#include "engine/ui/pointer/TouchShield.h"

#include <utility>

#include "engine/scene/Time.h"
#include "engine/system/input/Input.h"

namespace Engine {

void TouchShield::RaiseFor(float seconds) {
    const double until = Time::Now() + seconds;
    if (IsRaised() && until <= raisedUntil) {
        return;
    }
    raisedUntil = until;
    raycastTarget = true;
    lowering.Stop();
    lowering = Invoke(seconds, &TouchShield::Lower);
}

void TouchShield::Lower() {
    lowering.Stop();
    raycastTarget = false;
}

void TouchShield::BeginArrival() {
    isArrivingByItself = !Input::HasActed();
}

void TouchShield::EndArrival() {
    if (std::exchange(isArrivingByItself, false)) {
        RaiseFor(ArrivalSeconds);
    }
}

} // namespace Engine
