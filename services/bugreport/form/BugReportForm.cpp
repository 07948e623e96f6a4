/*
 * Runs the report form from its entry slide to its destruction. CheckForm decides from both inputs
 * whether the submit button works. Submit locks the controls, starts the timer that closes the
 * form and hands the text to listeners. Close and OnDestroy share isClosed, so the closing event
 * goes out at most once.
 */
#include "services/bugreport/form/BugReportForm.h"

#include <utility>

#include "engine/base/Regex.h"
#include "engine/base/Text.h"
#include "services/bugreport/form/SlideIn.h"

namespace Talvek::BugReport {

using namespace Engine;

namespace {

constexpr Vec2 EntryOffset{0, 1500};
constexpr float EntryDelay = 0.2F;

bool IsValidEmail(std::string_view email) {
    static const Regex emailRegex(R"(^\w+([-+.']\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*$)");
    return emailRegex.IsMatch(email);
}

} // namespace

void BugReportForm::FillUserEmail(std::string email) {
    inputEmail->SetText(std::move(email));
}

void BugReportForm::FillComment(std::string comment) {
    inputComment->SetText(std::move(comment));
}

void BugReportForm::SetCommentOptions(int minChars, int maxChars) {
    commentMinChars = minChars;
    inputComment->maxLength = maxChars;
}

void BugReportForm::CheckForm() {
    // Compares by value whatever the signedness of the two sides, so a negative minimum lets every
    // length pass. With the default of 5, four characters are too few.
    const bool isLongEnough = std::cmp_greater_equal(Text::Length(inputComment->Text()), commentMinChars);
    submitButton->SetInteractable(isLongEnough && IsValidEmail(inputEmail->Text()));
}

void BugReportForm::Submit() {
    ShowSending();
    Invoke(autoCloseTimeout, &BugReportForm::Close);
    OnSumbitForm.Raise({.Email = inputEmail->Text(), .Comment = inputComment->Text()});
}

void BugReportForm::Close() {
    if (!std::exchange(isClosed, true)) {
        // Raised before the destruction, so that listeners still find the form in place.
        OnFormClosed.Raise();
        Object().Destroy();
    }
}

void BugReportForm::OnStart() {
    CheckForm();
    StartRoutine(SlideIn(content, EntryOffset, EntryDelay));
}

void BugReportForm::OnDestroy() {
    OnSumbitForm.Clear();
    OnFormClosed.Clear();
    isClosed = true;
}

void BugReportForm::ShowSending() {
    closeButton->Object().SetActive(false);
    inputEmail->SetEnabled(false);
    inputComment->SetEnabled(false);
    submitButton->SetInteractable(false);
    submitLabel->SetActive(false);
    sendingObject->SetActive(true);
    sendingLabel->SetActive(true);
}

} // namespace Talvek::BugReport
