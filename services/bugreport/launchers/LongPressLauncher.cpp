/*
 * Adds up frame time while the required touches are held, and raises the launch event at the
 * threshold. Each frame OnUpdate notes where a press began, asks IsHeld whether it still counts,
 * and goes back to zero if not.
 */
#include "services/bugreport/launchers/LongPressLauncher.h"

#include <utility>

#include "engine/scene/Time.h"
#include "engine/system/device/Screen.h"

namespace Talvek::BugReport {

using namespace Engine;

void LongPressLauncher::OnCreate() {
    sqrMoveThreshold = inchMaxMove * Screen::Dpi() * Screen::Dpi();
}

void LongPressLauncher::OnUpdate() {
    const auto touches = Input::Touches();
    // Must come before IsHeld, which measures the movement from this position.
    if (!touches.empty() && touches.front().phase == TouchPhase::Began) {
        startPos = touches.front().position;
    }
    if (!IsHeld(touches)) {
        touchDuration = 0;
        return;
    }
    touchDuration += Time::Delta();
    if (touchDuration >= TouchDurationThreshold) {
        // A finger that stays down has to last another full threshold before the event is raised
        // again.
        touchDuration = 0;
        OnLaunchBugReport.Raise();
    }
}

bool LongPressLauncher::IsHeld(std::span<const Touch> touches) const {
    // Without the look at its phase, quick taps in a row would add up to one long press.
    if (touches.empty() || !std::cmp_equal(touches.size(), TouchCount) || !touches.front().IsDown()) {
        return false;
    }
    return !CancelOnMove || (touches.front().position - startPos).SquaredLength() < sqrMoveThreshold;
}

} // namespace Talvek::BugReport
