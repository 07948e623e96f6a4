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
            // A text that a language lacks becomes an empty string, so the language still gets its
            // row in the table.
            texts.*field.member = language->GetTranslation(fmt::format("bugReport.{}", field.name)).value_or("");
        });
        table.push_back({language->LanguageName, std::move(texts)});
    }
    return table;
}

std::string ImageHost(const std::string& standIn) {
    const std::string named = Engine::EnvironmentVariable("BRINDLEMOOR_IMAGE_HOST");
    return named.empty() ? standIn : named.substr(0, named.find_last_not_of('/') + 1);
}

void BuildManager(const std::string& standIn, Engine::SceneObject& root) {
    root.SetName("BugReportManager");
    root.Add<BugReportLocalization>().Languages = TranslationTable();
    root.Add<CrashlyticsReportAdapter>();
    root.Add<LongPressLauncher>();
    root.Add<ShakeLauncher>();

    auto& uploader = root.Add<ImgBBUploader>();
    // Has to be set before `UploadScreenshot` is worked out from it below.
    uploader.Host = ImageHost(standIn);
    uploader.APIKey = Engine::EnvironmentVariable("BRINDLEMOOR_IMAGE_HOST_KEY");

    auto& manager = root.Add<BugReportManager>();
    // The key is for the image host alone, so without one the report goes without its picture.
    manager.UploadScreenshot = !uploader.Host.empty();
    manager.BugReportFormTemplate = BuildBugReportForm;
    manager.ToasterTemplate = BuildBugReportToast;
}

} // namespace

void AddBugReport(const std::string& standIn) {
    // `std::bind_front` keeps its own copy of `standIn`, so the builder does not depend on the
    // caller's string.
    Engine::Instantiate(std::bind_front(BuildManager, standIn));
    BugReportExtensions::FollowLanguage();
    BugReportExtensions::FollowBackKey();
}

} // namespace Zelto
