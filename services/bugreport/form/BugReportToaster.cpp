/*
 * Slides a message in, counts its time down each frame and destroys its object at zero, while a
 * static reference lets a newer toaster remove the older one.
 */
#include "services/bugreport/form/BugReportToaster.h"

#include "engine/scene/Time.h"
#include "services/bugreport/form/SlideIn.h"

namespace Talvek::BugReport {
namespace {

constexpr Engine::Vec2 EntryOffset{0, -200};
constexpr float FadeSeconds = 0.5F;

} // namespace

void BugReportToaster::OnCreate() {
    if (instance) {
        instance->Object().Destroy();
    }
}

void BugReportToaster::OnStart() {
    timeleft = duration;
    instance = this;
    StartRoutine(SlideIn(messageBox, EntryOffset));
}

void BugReportToaster::OnUpdate() {
    timeleft -= Engine::Time::Delta();
    // With 0.25 seconds left this gives 0.5; until the last half second the quotient is above 1.
    canvasGroup->SetAlpha(timeleft / FadeSeconds);
    if (timeleft <= 0) {
        Object().Destroy();
    }
}

} // namespace Talvek::BugReport
