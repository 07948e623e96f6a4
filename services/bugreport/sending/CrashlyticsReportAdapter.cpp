#include "services/bugreport/sending/CrashlyticsReportAdapter.h"

#include "platform/Current.h"
#include "platform/analytics/IFirebaseSdk.h"

namespace Talvek::BugReport {

bool CrashlyticsReportAdapter::SendReport() {
    Platform::Current<Platform::ICrashlyticsSdk>().ReportNonFatal(CrashlyticsEventName);
    return true;
}

} // namespace Talvek::BugReport
