#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/bugreport/sending/IBugReportAdapter.h"

namespace Talvek::BugReport {

/// Sends a report as a non-fatal crash, which takes the latest lines of the log with it.
class CrashlyticsReportAdapter : public Engine::Component, public IBugReportAdapter {
public:
    [[nodiscard]] bool IsAllowed() const override;
    bool SendReport() override;

    std::string CrashlyticsEventName = "user_report";
};

} // namespace Talvek::BugReport
