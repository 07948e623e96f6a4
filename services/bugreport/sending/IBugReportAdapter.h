#pragma once

namespace Talvek::BugReport {

/// Sends off the report that has just been written to the log.
class IBugReportAdapter {
public:
    virtual ~IBugReportAdapter() = default;
    virtual bool SendReport() = 0;
};

} // namespace Talvek::BugReport
