#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/base/Lifetime.h"

namespace Engine::Time {
namespace {

// After a stall, animations go on from where they were and do not jump to their end.
constexpr float MaxGameStep = 1.F / 3;

float timeScale = 1;
float delta = 0;
float realDelta = 0;
double now = 0;
double realNow = 0;
std::uint64_t frame = 0;

const Lifetime::Enrolment fresh([] {
    timeScale = 1;
    delta = realDelta = 0;
    now = realNow = 0;
    frame = 0;
});

} // namespace

float Delta() {
    return delta;
}

float RealDelta() {
    return realDelta;
}

double Now() {
    return now;
}

double RealNow() {
    return realNow;
}

std::uint64_t Frame() {
    return frame;
}

float Scale() {
    return timeScale;
}

void SetScale(float scale) {
    timeScale = std::max(scale, 0.F);
}

void BeginFrame(float realSeconds) {
    realDelta = realSeconds;
    delta = std::min(realSeconds, MaxGameStep) * timeScale;
    realNow += realDelta;
    now += delta;
    ++frame;
}

} // namespace Engine::Time
