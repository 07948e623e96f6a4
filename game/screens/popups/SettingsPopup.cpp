#include "game/screens/popups/SettingsPopup.h"

#include "engine/system/device/Application.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/Services.h"
#include "game/core/application/ApplicationManager.h"
#include "game/core/views/AppRatePopup.h"
#include "services/bugreport/BugReportManager.h"

namespace Zelto {

void SettingsPopup::OnRateUs() {
    Talvek::Navigation::NavigationManager::Instance()->CreatePopup<AppRatePopup>("appRateSettings")->Show();
}

void SettingsPopup::OnClickPrivacy() {
    ApplicationManager::OpenPrivacyPage();
}

void SettingsPopup::OnClickCGU() {
    ApplicationManager::OpenCguPage();
}

void SettingsPopup::OnClickEditIAB() {
    Services::IabConsentManager().EditConsent();
}

void SettingsPopup::OnClickBugReport() {
    Talvek::BugReport::BugReportManager::Instance()->ShowBugReportForm();
}

void SettingsPopup::OnStart() {
    versionTMP->SetText(std::string(Engine::Application::Version()));
}

} // namespace Zelto
