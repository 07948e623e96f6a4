/*
 * Connects the bug report to the game's language and to the back key. Both functions keep their
 * subscription in a static variable, so it lasts beyond the call, and the handlers look up the
 * current manager each time an event arrives.
 */
#include "services/bugreport/BugReportExtensions.h"

#include "framework/online/localization/LocalizationManager.h"
#include "framework/ui/navigation/BackButtonHandler.h"
#include "services/bugreport/BugReportLocalization.h"
#include "services/bugreport/BugReportManager.h"
#include "services/bugreport/form/BugReportForm.h"

namespace Talvek::BugReport::BugReportExtensions {
namespace {

void OnLanguageChanged(Localization::DeviceLanguage language) {
    // The language can change while there is no manager, or before it has found its Localization,
    // and the change is then ignored.
    if (const auto manager = BugReportManager::Instance(); manager && manager->Localization) {
        manager->Localization->SetLanguage(language);
    }
}

void OnFormOpened() {
    using Navigation::BackButtonHandler;
    const auto form = BugReportManager::Instance()->CurrentForm();
    // OpenForm stores the new form before it raises the event, so CurrentForm is the one just
    // opened. The check keeps one press from being handled twice.
    if (form && !form->Object().Get<BackButtonHandler>()) {
        form->Object().Add<BackButtonHandler>().OnBack.Connect(*form, &BugReportForm::Close);
    }
}

} // namespace

void FollowLanguage() {
    static Engine::Subscription subscription;
    subscription = Localization::LocalizationManager::OnSystemLanguageChanged.Subscribe(OnLanguageChanged);
}

void FollowBackKey() {
    static Engine::Subscription subscription;
    subscription = BugReportManager::OnFormOpened.Subscribe(OnFormOpened);
}

} // namespace Talvek::BugReport::BugReportExtensions
