/*
 * Splits action texts into a command and parameters and runs the handler registered for that
 * command. SetAction runs an action at once or queues it until Activate, which sets the ready flag
 * and drains the queue. Draining is a chain in which the callback of one action starts the next
 * through DequeueBuffer, so a handler that does not call back halts it.
 */
#include "game/core/actions/UserActionManager.h"

#include <optional>
#include <stdexcept>

#include "engine/base/Lifetime.h"
#include "engine/base/Text.h"
#include "engine/system/storage/Saves.h"

namespace Zelto {

namespace Log = Engine::Log;

namespace {

std::optional<UserActionManager> instance;
// Resetting drops the handlers and the queue too, so they must be registered again on the new
// instance that the next Instance() call builds.
const Engine::Lifetime::Enrolment fresh([] { instance.reset(); });

} // namespace

UserActionManager& UserActionManager::Instance() {
    return instance ? *instance : instance.emplace();
}

void UserActionManager::SetAction(const std::string& action, bool forceAction, Engine::Action onDone) {
    Log::Info("UserActionManager - SetAction() - action={}", action);
    // From here on onDone can be called without a check, both by DoAction and by the queue.
    if (!onDone) {
        onDone = [] {};
    }
    if (action.empty()) {
        onDone();
        return;
    }
    if (forceAction || isReadyToDoActions) {
        DoAction(action, std::move(onDone));
    } else {
        Log::Info("UserActionManager - SetAction() Enqueue action '{}'", action);
        bufferActions.push({action, std::move(onDone)});
    }
}

void UserActionManager::RegisterActionHandler(const std::string& command, Handler handler) {
    // An empty command or handler is ignored without an error, and a duplicate leaves the first
    // handler in place.
    if (handler && !command.empty() && !handlers.emplace(command, std::move(handler)).second) {
        Log::Warning(
            "UserActionManager - RegisterActionHandler() There is already a handler for action with command '{}'",
            command);
        throw std::invalid_argument(fmt::format("The command '{}' has a handler already.", command));
    }
}

void UserActionManager::Activate(Engine::Action callback) {
    if (callback) {
        // Connected before the drain, because with an empty queue DequeueBuffer raises the event
        // within this very call.
        OnUserActionFinished.Connect(std::move(callback));
    }
    // Set before the drain, so an action that a handler sets meanwhile runs at once and does not
    // join the queue.
    isReadyToDoActions = true;
    DequeueBuffer();
}

void UserActionManager::DoAction(const std::string& action, Engine::Action callback) {
    DoAction(ParseAction(action), std::move(callback));
}

void UserActionManager::DoAction(const ActionData& data, Engine::Action callback) {
    // So a gift and the mark that it has been given, when that comes at once, reach the disk together or not at all.
    const Engine::Saves::Batch batch;
    const auto found = handlers.find(data.Command);
    if (found == handlers.end()) {
        Log::Warning("UserActionManager - DoAction() No handler found for this command: '{}'", data.Command);
        callback();
        return;
    }
    Log::Info("UserActionManager - DoAction() '{}'", data.Action);
    // A copy, since a handler may unregister itself.
    const Handler handler = found->second;
    handler(data, std::move(callback));
}

IActionManager::ActionData UserActionManager::ParseAction(const std::string& action) {
    const auto parts = Engine::Text::Split(action, ActionSeparator);
    // "soft_reward|50" gives the command "soft_reward" and the one parameter "50".
    return {.Action = action, .Command = parts.front(), .Parameters = {parts.begin() + 1, parts.end()}};
}

void UserActionManager::DequeueBuffer() {
    if (bufferActions.empty()) {
        OnUserActionFinished.Raise();
        OnUserActionFinished.Clear();
        return;
    }
    // Taken off the queue before it runs, since a handler that calls back at once re-enters this
    // method and would otherwise find the same action again.
    Waiting next = std::move(bufferActions.front());
    bufferActions.pop();
    DoAction(next.action,
             [onDone = std::move(next.onDone), goOn = Engine::Bind(this, &UserActionManager::DequeueBuffer)]() mutable {
                 onDone();
                 goOn();
             });
}

} // namespace Zelto
