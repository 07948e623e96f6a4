#pragma once

#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace Talvek::BugReport {

class BugReportForm;
class BugReportLocalization;
struct BugReportFormData;

/// Lets the player send a comment with a screenshot from anywhere in the game, through the launchers, the uploader and
/// the adapter that share its object.
class BugReportManager : public Engine::Component {
public:
    static constexpr std::string_view UserEmailPrefKey = "bug_report_user_email";

    static Engine::Ref<BugReportManager> Instance() { return instance; }

    void SetUserEmail(const std::string& email, bool overwrite);
    /// Captures the screen and then opens the form, unless a report is under way, has only just been sent or is not
    /// allowed.
    void ShowBugReportForm();
    /// Keeps the screen as it is at the end of this frame. Does nothing without `UploadScreenshot`.
    Engine::Routine TakeScreenshot(Engine::Action onComplete = {});
    void SendBugReport(std::string comment, Engine::Action onComplete = {});

    [[nodiscard]] Engine::Ref<BugReportForm> CurrentForm() const { return currentForm; }

    static inline Engine::Event<> OnFormOpened;
    static inline Engine::Event<> OnFormSubmitted;
    static inline Engine::Event<> OnFormClosed;
    static inline const Engine::Lifetime::Enrolment freshEvents{[] {
        OnFormOpened.Clear();
        OnFormSubmitted.Clear();
        OnFormClosed.Clear();
    }};

    Engine::Template BugReportFormTemplate;
    Engine::Template ToasterTemplate;
    /// Seconds from the end of one report to the next form.
    float SendReportCooldown = 30;
    bool UploadScreenshot = true;
    int CommentMinChars = 3;
    int CommentMaxChars = 500;
    Engine::Ref<BugReportLocalization> Localization;

private:
    void OnCreate() override;
    void FindParts();
    /// Tells the player when their privacy choices would keep a report from leaving.
    [[nodiscard]] bool RequireAllowed();

    Engine::Routine OpenForm();
    void OnSubmit(const BugReportFormData& data);
    void OnClose();

    Engine::Routine Send(std::string comment);
    void LogReport(std::string_view screenshotHostedUrl, std::string_view comment) const;
    void Toast(std::string_view message);

    static inline Engine::Ref<BugReportManager> instance;

    Engine::Ref<BugReportForm> currentForm;
    std::string screenshotData;
    std::string userEmail;
    Engine::Action reportSentCallback;
    bool isReporting = false;
    bool isSending = false;
    Engine::DateTime nextReportDt = Engine::DateTime::Now();
};

} // namespace Talvek::BugReport
