#pragma once

#include <string>

namespace Zelto {

/// What identifies the application to the store, the back end and the notification centre.
class AppConfig {
public:
    /// Notification ids. The daily reminders count upward from theirs.
    static constexpr int DailyRewardNotifBase = 400;
    static constexpr int DisplayQuestionWithMoreCoinsNotif = 500;
    static constexpr int DisplayQuestionWithHintNotif = 550;

    [[nodiscard]] static const AppConfig& Instance();

    [[nodiscard]] const std::string& AppCode() const { return appCode; }
    [[nodiscard]] std::string GetStoreUrl() const;
    /// Stands in for the terms and the privacy policy until the remote configuration names them.
    [[nodiscard]] const std::string& PlaceholderPage() const { return placeholderPage; }

private:
    std::string appCode = "ZNQ";
    std::string storeHost = "https://store.example.com";
    std::string placeholderPage = "https://www.example.com/";
};

} // namespace Zelto
