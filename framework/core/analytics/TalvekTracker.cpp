#include "framework/core/analytics/TalvekTracker.h"

#include "framework/core/analytics/TrackerManager.h"
#include "framework/core/persistence/PersistenceServices.h"

namespace Talvek::Utilities::TalvekTracker {

Tracker::ITrackerManager& Instance() {
    static Tracker::TrackerManager instance(Persistence::PersistenceServices::SharedPreferencesPersistenceManager(),
                                            std::make_shared<ManagedTimeProvider>(), true);
    return instance;
}

} // namespace Talvek::Utilities::TalvekTracker
