/*
 * Takes a bug report from launcher to adapter. ShowBugReportForm starts OpenForm, which captures
 * the screen and then shows the form; OnSubmit passes the comment to SendBugReport, and Send
 * uploads the picture, logs the report and calls the adapter. isReporting covers the time a form
 * is being opened or is up, and isSending the time a report is on its way, which can be longer.
 * Together with nextReportDt they decide whether a new form may open.
 */
#include "services/bugreport/BugReportManager.h"

#include <utility>

#include "engine/base/Text.h"
#include "engine/system/storage/Preferences.h"
#include "engine/ui/loop/ScreenCapture.h"
#include "services/bugreport/BugReportLocalization.h"
#include "services/bugreport/form/BugReportForm.h"
#include "services/bugreport/form/BugReportToaster.h"
#include "services/bugreport/launchers/IBugReportLauncher.h"
#include "services/bugreport/sending/IBugReportAdapter.h"
#include "services/bugreport/sending/IScreenshotUploader.h"

namespace Talvek::BugReport {

using namespace Engine;

namespace {

constexpr std::string_view DashedLine = "-----------------------------------------------------";

void LogUnlessBlank(std::string_view heading, std::string_view text) {
    if (!Text::IsBlank(text)) {
        Log::Info("{}{}", heading, text);
    }
}

} // namespace

void BugReportManager::SetUserEmail(const std::string& email, bool overwrite) {
    // An empty address never erases the stored one, even with overwrite.
    if ((overwrite || userEmail.empty()) && !email.empty()) {
        userEmail = email;
        Preferences::SetString(UserEmailPrefKey, userEmail);
    }
}

void BugReportManager::ShowBugReportForm() {
    if (isReporting) {
        Log::Warning("BugReportManager - ShowBugReportForm() A bug report is already in progress");
        return;
    }
    // A slow upload outlasts its form, and whatever the player wrote into a second one could not be sent.
    if (isSending || DateTime::Now() < nextReportDt) {
        Log::Warning(
            "BugReportManager - ShowBugReportForm() You need to wait few seconds before sending an other report");
        Toast("cooldown_failed_message");
        return;
    }
    if (RequireAllowed()) {
        // Raised before the routine starts, because OpenForm waits for the end of the frame and a
        // second launch in that time must be refused.
        isReporting = true;
        StartRoutine(OpenForm());
    }
}

Routine BugReportManager::TakeScreenshot(Action onComplete) {
    if (!UploadScreenshot) {
        co_return;
    }
    co_await EndOfFrame();
    // Cleared first, so that a capture that throws leaves no picture instead of the one from an
    // earlier report. Send skips the upload when the data is empty.
    screenshotData.clear();
    Log::Guard([this] { screenshotData = CaptureScreen()->EncodePng(); });
    if (onComplete) {
        onComplete();
    }
}

void BugReportManager::SendBugReport(std::string comment, Action onComplete) {
    // Checked before reportSentCallback is assigned, so a second call can't replace the callback
    // of the report under way.
    if (isSending) {
        Log::Warning("BugReportManager - SendBugReport() A bug report is already in progress");
        return;
    }
    if (!RequireAllowed()) {
        // A refused report still completes, which lets the form that submitted it close.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    isSending = true;
    reportSentCallback = std::move(onComplete);
    StartRoutine(Send(std::move(comment)));
}

void BugReportManager::OnCreate() {
    Object().KeepAcrossScenes();
    instance = this;
    userEmail = Preferences::GetString(UserEmailPrefKey);
    FindParts();
}

void BugReportManager::FindParts() {
    if (!Object().Get<IBugReportAdapter>()) {
        Log::Warning("BugReportManager - An IBugReportAdapter must be added to the manager's object");
    }
    if (!Localization) {
        if (!Object().Get<BugReportLocalization>()) {
            Log::Warning("BugReportManager - A BugReportLocalization must be added to the manager's object");
        }
        // Toast uses Localization without a check, so one is added here if the object has none.
        Localization = Object().GetOrAdd<BugReportLocalization>();
    }
    if (UploadScreenshot && !Object().Get<IScreenshotUploader>()) {
        Log::Warning("BugReportManager - An IScreenshotUploader must be added, because UploadScreenshot is true");
    }
    // Only launchers already on the object are connected; one added later would open nothing.
    for (IBugReportLauncher* launcher : Object().GetAll<IBugReportLauncher>()) {
        launcher->OnLaunchBugReport.Connect(*this, &BugReportManager::ShowBugReportForm);
    }
}

bool BugReportManager::RequireAllowed() {
    const auto* adapter = Object().Get<IBugReportAdapter>();
    // Without an adapter a report counts as allowed, and Send then only logs it.
    const bool isAllowed = !adapter || adapter->IsAllowed();
    if (!isAllowed) {
        Toast("not_allowed_message");
    }
    return isAllowed;
}

Routine BugReportManager::OpenForm() {
    // The screen is captured before the form exists, so the form is not in the picture.
    co_await TakeScreenshot();
    if (!BugReportFormTemplate) {
        co_return;
    }
    if (currentForm) {
        currentForm->Close();
    }
    currentForm = Instantiate(BugReportFormTemplate, Object()).Require<BugReportForm>();
    currentForm->FillUserEmail(userEmail);
    currentForm->SetCommentOptions(CommentMinChars, CommentMaxChars);
    currentForm->OnSumbitForm.Connect(*this, &BugReportManager::OnSubmit);
    currentForm->OnFormClosed.Connect(*this, &BugReportManager::OnClose);
    // Raised last, since listeners ask CurrentForm for the form that has just opened.
    OnFormOpened.Raise();
}

void BugReportManager::OnSubmit(const BugReportFormData& data) {
    SetUserEmail(data.Email, true);
    // The form's Close is the completion callback, so the form stays up until Send is done or the
    // report is refused.
    SendBugReport(data.Comment, Bind(currentForm.Get(), &BugReportForm::Close));
    OnFormSubmitted.Raise();
}

void BugReportManager::OnClose() {
    isReporting = false;
    // Listeners can still reach the form through CurrentForm, which is cleared only afterwards.
    OnFormClosed.Raise();
    currentForm = {};
}

Routine BugReportManager::Send(std::string comment) {
    std::string screenshotHostedUrl;
    if (auto* uploader = Object().Get<IScreenshotUploader>(); uploader && UploadScreenshot && !screenshotData.empty()) {
        co_await uploader->UploadImage(screenshotData);
        screenshotHostedUrl = uploader->HostedUrl();
    }

    // SendReport takes no arguments: the email, the comment and the picture's URL are handed over
    // only as log lines, so they must be written before it is called.
    LogReport(screenshotHostedUrl, comment);
    if (auto* adapter = Object().Get<IBugReportAdapter>()) {
        adapter->SendReport();
    }

    // The callback is taken out of the member before it runs. isSending is still true at that
    // point, so closing the form from here does not yet let another one open.
    if (const Action onSent = std::exchange(reportSentCallback, {})) {
        Log::Guard(onSent);
    }
    isSending = false;
    // The wait counts from the end of sending, not from the submit. A report done at 12:00:00 with
    // a cooldown of 30 lets the next form open from 12:00:30.
    nextReportDt = DateTime::Now() + FromSeconds(SendReportCooldown);
    Toast("sent_message");
}

void BugReportManager::LogReport(std::string_view screenshotHostedUrl, std::string_view comment) const {
    Log::Info(DashedLine);
    LogUnlessBlank("Bug report screenshot: ", screenshotHostedUrl);
    LogUnlessBlank("Bug report email: ", userEmail);
    LogUnlessBlank("Bug report comment: ", comment);
    Log::Info(DashedLine);
}

// The message is a translation key, not the text to show. Without a ToasterTemplate nothing
// appears.
void BugReportManager::Toast(std::string_view message) {
    if (ToasterTemplate) {
        Instantiate(ToasterTemplate, Object()).Require<BugReportToaster>().SetMessage(Localization->Localize(message));
    }
}

} // namespace Talvek::BugReport
