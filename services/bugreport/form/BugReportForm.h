#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"

namespace Talvek::BugReport {

struct BugReportFormData {
    std::string Email;
    std::string Comment;
};

/// Asks the player for an e-mail address and a comment, and lets them submit once both will do.
class BugReportForm : public Engine::Component {
public:
    void FillUserEmail(std::string email);
    void FillComment(std::string comment);
    void SetCommentOptions(int minChars, int maxChars);

    /// Enables the submit button only while the address is valid and the comment long enough.
    void CheckForm();
    void Submit();
    void Close();

    Engine::Event<const BugReportFormData&> OnSumbitForm;
    Engine::Event<> OnFormClosed;

    /// Seconds for which a submitted form waits for the sending to end.
    float autoCloseTimeout = 3;
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::TextInput> inputEmail;
    Engine::Ref<Engine::TextInput> inputComment;
    Engine::Ref<Engine::Button> submitButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::SceneObject> submitLabel;
    Engine::Ref<Engine::SceneObject> sendingObject;
    Engine::Ref<Engine::SceneObject> sendingLabel;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowSending();

    int commentMinChars = 5;
    bool isClosed = false;
};

} // namespace Talvek::BugReport
