/*
 * Connects four commands to code that shows a text popup, opens a page or adds coins. Initialize
 * registers the handlers, and UserActionManager then calls them with the parsed parameters and a
 * callback that marks the end of the action. The text handler holds that callback until its popup
 * closes, while the other three go through Immediate, which does the work under a guard and calls
 * back straight away.
 */
#include "game/core/actions/ActionHandlers.h"

#include <span>

#include "engine/base/Text.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/core/actions/UserActionManager.h"
#include "game/core/application/ApplicationManager.h"
#include "game/core/views/ConfirmPopup.h"

namespace Zelto::ActionHandlers {
namespace {

using namespace Talvek::Navigation;

void HandleTextAction(const IActionManager::ActionData& data, Engine::Action callback) {
    if (data.Parameters.empty()) {
        callback();
        return;
    }
    const std::string& text = data.Parameters.front();
    Engine::Log::Info("UserActionHandlers - HandleTextAction() {}", text);

    const auto popup = NavigationManager::Instance()->CreatePopup<ConfirmPopup>("text_action");
    popup->SetContent(text);
    // For "text|Hello|soft_reward|50" the popup shows "Hello", and the remaining parameters are
    // joined again into "soft_reward|50", which becomes a new action on "Ok".
    if (const auto rest = std::span(data.Parameters).subspan(1); !rest.empty()) {
        auto followUp = fmt::to_string(fmt::join(rest, std::string(1, IActionManager::ActionSeparator)));
        popup->OnResult.Connect([followUp = std::move(followUp)](const PopupResultRef& result) {
            if (IsResult(result, "Ok")) {
                UserActionManager::Instance().SetAction(followUp);
            }
        });
    }
    // The action counts as finished when the popup closes, whatever the result, so the next
    // waiting action does not start before that.
    popup->OnClosed.Connect(std::move(callback));
    popup->Show();
}

void OpenPath(const std::string& path) {
    if (path == "appStore") {
        ApplicationManager::GotoTheStorePage();
    } else if (path == "terms") {
        ApplicationManager::OpenCguPage();
    } else if (path == "privacy") {
        ApplicationManager::OpenPrivacyPage();
    }
}

void OpenUrl(const std::string& url) {
    ApplicationManager::OpenURL(ApplicationManager::InsertUrlParams(url));
}

void GiveSoftReward(const std::string& amount) {
    const auto coins = Engine::Text::ParseInt(amount);
    if (!coins) {
        return;
    }
    // Zero and negative amounts stop here, so "soft_reward|-5" cannot take coins away.
    if (*coins <= 0) {
        Engine::Log::Warning("UserActionHandlers - GiveSoftReward() - a reward of {} coins is refused", *coins);
        return;
    }
    GameManager::CountableResourcesManager().AddSoft(*coins);
}

/// A handler that hands the first parameter, if there is one, to `work` and completes at once, whatever happens.
IActionManager::Handler Immediate(void (*work)(const std::string&)) {
    return [work](const IActionManager::ActionData& data, const Engine::Action& callback) {
        if (!data.Parameters.empty()) {
            // Without the guard an exception from the work would skip the callback and leave the
            // queue of waiting actions stuck.
            Engine::Log::Guard([&] { work(data.Parameters.front()); });
        }
        callback();
    };
}

} // namespace

void Initialize() {
    auto& actions = UserActionManager::Instance();
    actions.RegisterActionHandler("text", HandleTextAction);
    actions.RegisterActionHandler("path", Immediate(OpenPath));
    actions.RegisterActionHandler("url", Immediate(OpenUrl));
    actions.RegisterActionHandler("soft_reward", Immediate(GiveSoftReward));
}

} // namespace Zelto::ActionHandlers
