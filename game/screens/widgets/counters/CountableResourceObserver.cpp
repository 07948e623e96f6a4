/*
 * Reads the amount from the resources manager on request and, while enabled, passes that manager's
 * change notices for its resource on through OnAmountUpdate.
 */
#include "game/screens/widgets/counters/CountableResourceObserver.h"

#include "game/core/GameManager.h"

namespace Zelto {

int CountableResourceObserver::GetCountableAmount() const {
    return GameManager::CountableResourcesManager().GetCountableAmount(*countableResource);
}

void CountableResourceObserver::OnEnable() {
    amountChanged = GameManager::CountableResourcesManager().AddListener(
        countableResource->Id, Engine::Bind(this, [this] { OnAmountUpdate.Raise(); }));
}

} // namespace Zelto
