/*
 * Looks the key up again each time the component is enabled, and writes the result to the label.
 */
#include "services/bugreport/form/Localizer.h"

#include "services/bugreport/BugReportLocalization.h"
#include "services/bugreport/BugReportManager.h"

namespace Talvek::BugReport {

void Localizer::OnEnable() {
    targetText->SetText(BugReportManager::Instance()->Localization->Localize(Key));
}

} // namespace Talvek::BugReport
