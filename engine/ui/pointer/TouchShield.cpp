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
    Rise();
    raisedUntil = until;
    lowering.Stop();
    lowering = Invoke(seconds, &TouchShield::LowerWhenDue);
}

void TouchShield::Lower() {
    lowering.Stop();
    isArrivingByItself = false;
    raycastTarget = false;
}

void TouchShield::BeginArrival() {
    const bool wasArriving = std::exchange(isArrivingByItself, !Input::HasActed());
    if (isArrivingByItself) {
        Rise();
    } else if (wasArriving && !lowering.IsRunning()) {
        // What a tap brings replaces what was coming by itself, and keeps only what is raised for a while.
        Lower();
    }
}

void TouchShield::EndArrival() {
    if (std::exchange(isArrivingByItself, false)) {
        RaiseFor(ArrivalSeconds);
    }
}

void TouchShield::Rise() {
    if (!IsRaised()) {
        risenInFrame = Time::Frame();
        raycastTarget = true;
    }
}

void TouchShield::LowerWhenDue() {
    // A raise that is shorter than the arrival under way does not end it.
    if (!isArrivingByItself) {
        Lower();
    }
}

} // namespace Engine
