/*
 * Compares each new current world with its own id and raises the matching event, at the start as
 * well as on changes.
 */
#include "game/screens/theming/WorldWatcher.h"

#include "game/core/GameManager.h"

namespace Zelto {

void WorldWatcher::HandleWorldChanged(const std::string& currentWorldId) const {
    (currentWorldId == worldId ? OnSameWorld : OnDifferentWorld).Raise();
    // Raised in either case, and after the specific event.
    OnWorldChanged.Raise();
}

void WorldWatcher::OnCreate() {
    GameManager::QuestionManager().OnWorldChange.Connect(*this, &WorldWatcher::HandleWorldChanged);
}

void WorldWatcher::OnStart() {
    HandleWorldChanged(GameManager::QuestionManager().CurrentWorldId());
}

} // namespace Zelto
