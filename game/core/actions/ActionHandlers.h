#pragma once

/// The general user actions: "text", "path", "url" and "soft_reward".
namespace Zelto::ActionHandlers {

/// Registers them with the process's `UserActionManager`.
void Initialize();

} // namespace Zelto::ActionHandlers
