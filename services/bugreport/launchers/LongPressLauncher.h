#pragma once

#include "engine/scene/Component.h"
#include "engine/system/input/Input.h"
#include "services/bugreport/launchers/IBugReportLauncher.h"

namespace Talvek::BugReport {

/// Asks for the form when the screen is held for a long time.
class LongPressLauncher : public Engine::Component, public IBugReportLauncher {
public:
    int TouchCount = 1;
    /// In seconds.
    float TouchDurationThreshold = 5;
    bool CancelOnMove = true;
    float inchMaxMove = 0.5F;

private:
    void OnCreate() override;
    void OnUpdate() override;
    [[nodiscard]] bool IsHeld(std::span<const Engine::Touch> touches) const;

    float sqrMoveThreshold = 0;
    float touchDuration = 0;
    Engine::Vec2 startPos;
};

} // namespace Talvek::BugReport
