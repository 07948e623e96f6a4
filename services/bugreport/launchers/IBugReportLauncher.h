#pragma once

#include "engine/base/Event.h"

namespace Talvek::BugReport {

/// Watches for a gesture with which the player asks for the report form.
class IBugReportLauncher {
public:
    virtual ~IBugReportLauncher() = default;

    Engine::Event<> OnLaunchBugReport;
};

} // namespace Talvek::BugReport
