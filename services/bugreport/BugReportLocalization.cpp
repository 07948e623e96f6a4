/*
 * Picks the report's language and looks up its texts. OnCreate restores the stored language, or
 * takes the device's, and SetLanguage swaps one that the table lacks for the first entry before
 * storing it.
 */
#include "services/bugreport/BugReportLocalization.h"

#include <algorithm>

#include "engine/system/storage/Preferences.h"
#include "framework/online/localization/LocalizationManager.h"

namespace Talvek::BugReport {

using Localization::DeviceLanguage;

void BugReportLocalization::SetLanguage(DeviceLanguage language) {
    if (!Languages.empty()) {
        // With English and French in the table, in that order, German selects and stores English.
        // The enum's number is what gets stored, so renumbering its values would change what a
        // saved choice means.
        currentLanguage = Find(language) ? language : Languages.front().Name;
        Engine::Preferences::SetInt(CurrentLanguagePrefKey, static_cast<int>(currentLanguage));
    }
}

// The view points into the table until the return copies it. An empty translation counts as
// missing, so an empty "sending" comes back as the key "sending".
std::string BugReportLocalization::Localize(std::string_view key) const {
    std::string_view text;
    if (const BugReportLanguage* language = Find(currentLanguage)) {
        Engine::ForEachField<BugReportTranslations>([&](const auto& field) {
            if (field.name == key) {
                text = language->Translations.*field.member;
            }
        });
    }
    return std::string(text.empty() ? key : text);
}

void BugReportLocalization::OnCreate() {
    const int ofDevice = static_cast<int>(Localization::LocalizationManager::GetDeviceLanguageName());
    SetLanguage(static_cast<DeviceLanguage>(Engine::Preferences::GetInt(CurrentLanguagePrefKey, ofDevice)));
}

const BugReportLanguage* BugReportLocalization::Find(DeviceLanguage language) const {
    const auto found = std::ranges::find(Languages, language, &BugReportLanguage::Name);
    return found == Languages.end() ? nullptr : &*found;
}

} // namespace Talvek::BugReport
