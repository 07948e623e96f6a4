/*
 * Forwards to the current Crashlytics SDK: its collection setting decides whether reports are
 * allowed, and a report becomes a non-fatal event.
 */
#include "services/bugreport/sending/CrashlyticsReportAdapter.h"

#include "platform/Current.h"
#include "platform/analytics/IFirebaseSdk.h"

namespace Talvek::BugReport {

bool CrashlyticsReportAdapter::IsAllowed() const {
    return Platform::Current<Platform::ICrashlyticsSdk>().IsCollectionEnabled();
}

bool CrashlyticsReportAdapter::SendReport() {
    Platform::Current<Platform::ICrashlyticsSdk>().ReportNonFatal(CrashlyticsEventName);
    // Says that the report was handed over, not that it has arrived.
    return true;
}

} // namespace Talvek::BugReport
