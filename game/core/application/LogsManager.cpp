/*
 * Adds one log hook that ignores its messages; the static handle keeps further calls from adding
 * another.
 */
#include "game/core/application/LogsManager.h"

#include "engine/base/Log.h"

namespace Zelto::LogsManager {
namespace {

void HandleLogMessageReceived(Engine::Log::Level /*level*/, std::string_view /*logString*/) {}

} // namespace

void Initialize() {
    static const Engine::Log::HookHandle hook = Engine::Log::AddHook(HandleLogMessageReceived);
}

} // namespace Zelto::LogsManager
