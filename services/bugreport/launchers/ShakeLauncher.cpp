/*
 * Tells sudden movement from gravity with a low-pass filter, and raises the launch event once
 * jolts have gone on long enough. OnStart prepares the filter, and OnUpdate feeds it one reading a
 * frame through ReadSquaredJolt before it starts, ends or completes a shake.
 */
#include "services/bugreport/launchers/ShakeLauncher.h"

#include "engine/scene/Time.h"

namespace Talvek::BugReport {

using namespace Engine;

namespace {

constexpr int QuietFramesThatEndAShake = 3;

} // namespace

void ShakeLauncher::OnStart() {
    const auto intensity = static_cast<float>(ShakeIntensity);
    // With the defaults this is 1/60, so each reading moves the average by a sixtieth of the
    // difference.
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    // Squared like the jolt it is compared with, which spares a square root: Medium gives 4.
    shakeDetectionThreshold = intensity * intensity;
    // Starting from a real reading keeps gravity from looking like a jolt in the first frames.
    lowPassValue = Input::CurrentAcceleration();
}

void ShakeLauncher::OnUpdate() {
    if (ReadSquaredJolt() < shakeDetectionThreshold) {
        if (firstShakeDetected && ++noShakeCount >= QuietFramesThatEndAShake) {
            firstShakeDetected.reset();
        }
    } else if (!firstShakeDetected) {
        firstShakeDetected = Time::RealNow();
        noShakeCount = 0;
    } else if (Time::RealNow() - *firstShakeDetected >= ShakeTimeThreshold) {
        firstShakeDetected.reset();
        OnLaunchBugReport.Raise();
    }
}

float ShakeLauncher::ReadSquaredJolt() {
    using Input::Acceleration;
    const Acceleration reading = Input::CurrentAcceleration();
    float sum = 0;
    for (const auto axis : {&Acceleration::x, &Acceleration::y, &Acceleration::z}) {
        lowPassValue.*axis = Lerp(lowPassValue.*axis, reading.*axis, Clamp01(lowPassFilterFactor));
        const float jolt = reading.*axis - lowPassValue.*axis;
        sum += jolt * jolt;
    }
    return sum;
}

} // namespace Talvek::BugReport
