#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/system/input/Input.h"
#include "services/bugreport/launchers/IBugReportLauncher.h"

namespace Talvek::BugReport {

/// Asks for the form when the device is shaken.
class ShakeLauncher : public Engine::Component, public IBugReportLauncher {
public:
    /// The jolt that counts as shaking, in g.
    enum class Intensity { Low = 1, Medium = 2, High = 3 };

    /// Seconds for which the shaking must go on.
    float ShakeTimeThreshold = 0.3F;
    Intensity ShakeIntensity = Intensity::Medium;
    float accelerometerUpdateInterval = 1.F / 60;
    float lowPassKernelWidthInSeconds = 1;

private:
    void OnStart() override;
    void OnUpdate() override;
    /// Takes a reading, and gives the square of what is left of it without gravity and slow movement.
    float ReadSquaredJolt();

    float shakeDetectionThreshold = 0;
    float lowPassFilterFactor = 0;
    Engine::Input::Acceleration lowPassValue;
    std::optional<double> firstShakeDetected;
    int noShakeCount = 0;
};

} // namespace Talvek::BugReport
