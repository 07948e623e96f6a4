#include "game/scenes/bugreport/BugReport.h"

#include "engine/system/device/Environment.h"
#include "framework/online/localization/LocalizationManager.h"
#include "game/scenes/bugreport/BugReportViews.h"
#include "services/bugreport/BugReportExtensions.h"
#include "services/bugreport/BugReportLocalization.h"
#include "services/bugreport/BugReportManager.h"
#include "services/bugreport/launchers/LongPressLauncher.h"
#include "services/bugreport/launchers/ShakeLauncher.h"
#include "services/bugreport/sending/CrashlyticsReportAdapter.h"
#include "services/bugreport/sending/ImgBBUploader.h"

namespace Zelto {

using namespace Talvek::BugReport;

namespace {

/// The "bugReport." texts of each of the game's languages.
std::vector<BugReportLanguage> TranslationTable() {
    std::vector<BugReportLanguage> table;
    for (const auto& language : Talvek::Localization::LocalizationManager::Instance().GetLanguages()) {
        BugReportTranslations texts;
        Engine::ForEachField<BugReportTranslations>([&](const auto& field) {
            texts.*field.member = language->GetTranslation(fmt::format("bugReport.{}", field.name)).value_or("");
        });
        table.push_back({language->LanguageName, std::move(texts)});
    }
    return table;
}

void BuildManager(const std::string& serverUrl, Engine::SceneObject& root) {
    root.SetName("BugReportManager");
    root.Add<BugReportLocalization>().Languages = TranslationTable();
    root.Add<CrashlyticsReportAdapter>();
    root.Add<LongPressLauncher>();
    root.Add<ShakeLauncher>();

    auto& uploader = root.Add<ImgBBUploader>();
    uploader.Host = serverUrl;
    uploader.APIKey = Engine::EnvironmentVariable("BRINDLEMOOR_IMAGE_HOST_KEY");

    auto& manager = root.Add<BugReportManager>();
    manager.BugReportFormTemplate = BuildBugReportForm;
    manager.ToasterTemplate = BuildBugReportToast;
}

} // namespace

void AddBugReport(const std::string& serverUrl) {
    Engine::Instantiate(std::bind_front(BuildManager, serverUrl));
    BugReportExtensions::FollowLanguage();
    BugReportExtensions::FollowBackKey();
}

} // namespace Zelto
