#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Record.h"
#include "engine/scene/Component.h"
#include "framework/online/localization/LanguageHelper.h"

namespace Talvek::BugReport {

/// The report's texts in one language. The name of a field is its key.
struct BugReportTranslations {
    std::string title;
    std::string email_label;
    std::string email_placeholder;
    std::string comment_label;
    std::string comment_placeholder;
    std::string submit_label;
    std::string sending;
    std::string sent_message;
    std::string cooldown_failed_message;
    std::string not_allowed_message;

    static constexpr auto Fields() {
        using Engine::Field;
        using Self = BugReportTranslations;
        return std::tuple{Field{"title", &Self::title},
                          Field{"email_label", &Self::email_label},
                          Field{"email_placeholder", &Self::email_placeholder},
                          Field{"comment_label", &Self::comment_label},
                          Field{"comment_placeholder", &Self::comment_placeholder},
                          Field{"submit_label", &Self::submit_label},
                          Field{"sending", &Self::sending},
                          Field{"sent_message", &Self::sent_message},
                          Field{"cooldown_failed_message", &Self::cooldown_failed_message},
                          Field{"not_allowed_message", &Self::not_allowed_message}};
    }
};

struct BugReportLanguage {
    Localization::DeviceLanguage Name = Localization::DeviceLanguage::English;
    BugReportTranslations Translations;
};

/// The report's own small translation table, which remembers its language.
class BugReportLocalization : public Engine::Component {
public:
    static constexpr std::string_view CurrentLanguagePrefKey = "bug_report_language";

    [[nodiscard]] Localization::DeviceLanguage CurrentLanguage() const { return currentLanguage; }
    /// A language that the table lacks gives way to its first one.
    void SetLanguage(Localization::DeviceLanguage language);
    /// The key itself when there is no text for it.
    [[nodiscard]] std::string Localize(std::string_view key) const;

    std::vector<BugReportLanguage> Languages;

private:
    void OnCreate() override;
    [[nodiscard]] const BugReportLanguage* Find(Localization::DeviceLanguage language) const;

    Localization::DeviceLanguage currentLanguage = Localization::DeviceLanguage::English;
};

} // namespace Talvek::BugReport
