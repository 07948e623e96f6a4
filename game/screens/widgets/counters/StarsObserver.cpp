/*
 * Gives the star counter its name and its amount for whichever world is current, and raises
 * OnAmountUpdate when a completed question brings a reward. Both values are looked up at each
 * call, so nothing here goes stale when the world changes.
 */
#include "game/screens/widgets/counters/StarsObserver.h"

#include "game/core/GameManager.h"

namespace Zelto {

std::string StarsObserver::Name() const {
    const std::string& worldId = GameManager::QuestionManager().CurrentWorldId();
    // A world other than the default gets its own key: an id of "history" gives "stars_history".
    return worldId == WorldIds::Default ? "stars" : "stars_" + worldId;
}

int StarsObserver::GetCountableAmount() const {
    const WorldPtr world = GameManager::QuestionManager().CurrentWorld();
    return world ? world->GetStarsCount() : 0;
}

void StarsObserver::OnEnable() {
    questionCompleted = GameManager::Motor().OnQuestionCompleted.Subscribe(
        this, [this](const std::optional<CountableResourceTuple>& reward) {
            // A question completed without a reward leaves the amount alone, so no update is
            // raised.
            if (reward) {
                OnAmountUpdate.Raise();
            }
        });
}

} // namespace Zelto
