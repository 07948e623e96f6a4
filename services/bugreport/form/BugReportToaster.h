#pragma once

#include <string>

#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/text/Label.h"

namespace Talvek::BugReport {

/// A short message that slides in, fades and destroys itself. A new one replaces the one that shows.
class BugReportToaster : public Engine::Component {
public:
    void SetMessage(std::string message) { messageText->SetText(std::move(message)); }

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    /// In seconds, the fade included.
    float duration = 1;
    Engine::Ref<Engine::Label> messageText;
    Engine::Ref<Engine::SceneObject> messageBox;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    static inline Engine::Ref<BugReportToaster> instance;

    float timeleft = 0;
};

} // namespace Talvek::BugReport
