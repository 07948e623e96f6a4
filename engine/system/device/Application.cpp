/*
 * Holds the target frame rate and a quit request for the whole process; `Quit` only raises a flag,
 * which `IsQuitRequested` reports until `CancelQuit` or a reset clears it.
 */
#include "engine/system/device/Application.h"

#include <algorithm>

#include "engine/base/Lifetime.h"

namespace Engine::Application {
namespace {

int targetFrameRate = 60;
bool quitRequested = false;

const Lifetime::Enrolment fresh([] {
    targetFrameRate = 60;
    quitRequested = false;
});

} // namespace

std::string_view Version() {
    return BRINDLEMOOR_VERSION;
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Never below 1: both 0 and -5 become 1.
    targetFrameRate = std::max(framesPerSecond, 1);
}

void Quit() {
    quitRequested = true;
}

bool IsQuitRequested() {
    return quitRequested;
}

void CancelQuit() {
    quitRequested = false;
}

} // namespace Engine::Application
