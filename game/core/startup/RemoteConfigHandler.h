#pragma once

#include "engine/base/Event.h"

/// Connects the remote configuration to its source, and waits for its first values.
namespace Zelto::RemoteConfigHandler {

/// Calls back once the values are there, however often the player must be told that there is no connection.
/// The Firebase back-end must have joined the analytics.
void InitializeRemoteConfig(const Engine::Action& callback);

} // namespace Zelto::RemoteConfigHandler
