#pragma once

namespace Talvek::BugReport {

/// Sends off the report that has just been written to the log.
class IBugReportAdapter {
public:
    virtual ~IBugReportAdapter() = default;
    /// False while the player does not allow what a report travels by.
    [[nodiscard]] virtual bool IsAllowed() const = 0;
    virtual bool SendReport() = 0;
};

} // namespace Talvek::BugReport
