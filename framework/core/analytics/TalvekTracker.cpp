/*
 * Builds the `TrackerManager` on first request and gives out that same object until the enrolled
 * action resets it; the next request then builds another.
 */
#include "framework/core/analytics/TalvekTracker.h"

#include "engine/base/Lifetime.h"
#include "framework/core/analytics/TrackerManager.h"
#include "framework/core/persistence/PersistenceServices.h"

namespace Talvek::Utilities::TalvekTracker {

namespace {

std::unique_ptr<Tracker::TrackerManager> made;

// A reference from `Instance` dangles after this, and added back-ends and running timers are gone.
const Engine::Lifetime::Enrolment fresh([] { made.reset(); });

} // namespace

Tracker::ITrackerManager& Instance() {
    if (!made) {
        made = std::make_unique<Tracker::TrackerManager>(
            Persistence::PersistenceServices::SharedPreferencesPersistenceManager(),
            std::make_shared<ManagedTimeProvider>(), true);
    }
    return *made;
}

} // namespace Talvek::Utilities::TalvekTracker
