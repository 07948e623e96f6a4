#pragma once

#include <map>
#include <queue>
#include <string>

#include "game/core/actions/IActionManager.h"

namespace Zelto {

/// Keeps the handlers of user actions, and holds actions back until the home screen activates it.
class UserActionManager : public IActionManager, public Engine::Tracked {
public:
    static UserActionManager& Instance();

    void SetAction(const std::string& action, bool forceAction = false, Engine::Action onDone = {}) override;
    void RegisterActionHandler(const std::string& command, Handler handler) override;
    void UnregisterActionHandler(const std::string& command) override { handlers.erase(command); }

    /// Runs the waiting actions one after another, then calls back. Later actions run at once.
    void Activate(Engine::Action callback);
    void Deactivate() { isReadyToDoActions = false; }

    /// What the handler changes, and what `callback` does when it is called at once, are one change.
    void DoAction(const std::string& action, Engine::Action callback);
    void DoAction(const ActionData& data, Engine::Action callback);
    [[nodiscard]] static ActionData ParseAction(const std::string& action);

    /// Raised when no action is left waiting, after which it loses its listeners.
    Engine::Event<> OnUserActionFinished;

private:
    void DequeueBuffer();

    bool isReadyToDoActions = false;
    struct Waiting {
        std::string action;
        Engine::Action onDone;
    };
    std::queue<Waiting> bufferActions;
    std::map<std::string, Handler> handlers;
};

} // namespace Zelto
