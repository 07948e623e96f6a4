#pragma once

#include "framework/core/analytics/ITrackerManager.h"

namespace Talvek::Utilities::TalvekTracker {

/// The application's one analytics facade.
Tracker::ITrackerManager& Instance();

} // namespace Talvek::Utilities::TalvekTracker
