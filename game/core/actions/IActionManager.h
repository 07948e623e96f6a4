#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace Zelto {

/// Runs short texts such as "soft_reward|50", which come from notifications and links, through a handler per command.
class IActionManager {
public:
    /// There is no escaping, so no parameter can hold it.
    static constexpr char ActionSeparator = '|';

    struct ActionData {
        /// The whole text.
        std::string Action;
        std::string Command;
        std::vector<std::string> Parameters;
    };

    /// It must call `callback` exactly once, when its work is finished.
    using Handler = std::function<void(const ActionData& data, Engine::Action callback)>;

    virtual ~IActionManager() = default;

    /// An action that is not forced waits until the game is ready for it. `onDone` runs once it has been done, within
    /// the change that it makes when it is done at once.
    virtual void SetAction(const std::string& action, bool forceAction = false, Engine::Action onDone = {}) = 0;
    /// Throws `std::invalid_argument` when the command has a handler already.
    virtual void RegisterActionHandler(const std::string& command, Handler handler) = 0;
    virtual void UnregisterActionHandler(const std::string& command) = 0;
};

} // namespace Zelto
