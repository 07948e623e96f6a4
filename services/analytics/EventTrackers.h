#pragma once

#include "framework/online/api/IApiRequest.h"

/// Each `StartTracking` turns what another module announces into analytics calls, for the rest of the run. The
/// program calls them once in each run, when the objects of the first scene exist.
namespace Talvek::Tracker {

/// Reports each response with its timing or its error.
class TrackingApiMiddleware final : public Api::IApiMiddleware {
public:
    void SetupRequest(Api::IApiRequest& /*request*/) override {}
    void CheckResponse(Api::IApiRequest& request, Api::IApiResponse& response) override;
};

namespace ApiEventTracker {
void StartTracking();
}

namespace BugReportEventTracker {
void StartTracking();
}

namespace LocalNotifsEventTracker {
/// The notification manager must be there already.
void StartTracking();
} // namespace LocalNotifsEventTracker

namespace NavigationEventTracker {
void StartTracking();
}

namespace RemoteConfigEventTracker {
void StartTracking();
}

} // namespace Talvek::Tracker
