#include "game/screens/widgets/counters/StarCounterDisplayer.h"

#include "game/core/GameManager.h"

namespace Zelto {

void StarCounterDisplayer::SetCanBeShown(bool value) {
    canBeShown = value;
    Refresh();
}

void StarCounterDisplayer::OnCreate() {
    QuestionManager& questions = GameManager::QuestionManager();
    questions.OnWorldChange.Connect(*this, &StarCounterDisplayer::FollowWorld);
    // Before the counter is enabled, or that of another world would take this world's new stars for its own.
    FollowWorld(questions.CurrentWorldId());
}

void StarCounterDisplayer::FollowWorld(const std::string& id) {
    if (id != currentWorldId) {
        currentWorldId = id;
        SetWantToBeShown(id == worldId);
    }
}

void StarCounterDisplayer::SetWantToBeShown(bool value) {
    wantToBeShown = value;
    Refresh();
}

} // namespace Zelto
