/*
 * Keeps a price and redraws it when the player's amount of its resource changes. SetCost and
 * OnEnable both lead to FollowCost, which subscribes and also draws at once, without waiting for a
 * change.
 */
#include "game/screens/widgets/costs/CostText.h"

#include "game/core/GameManager.h"

namespace Zelto {

void CostText::SetCost(CountableResourceTuple value) {
    cost = std::move(value);
    // While disabled, the price is only stored; OnEnable picks it up later.
    if (IsActiveAndEnabled()) {
        FollowCost();
    }
}

void CostText::FollowCost() {
    if (cost) {
        // Replaces the subscription for the former price, which may have been in another resource.
        amountChanged = GameManager::CountableResourcesManager().AddListener(cost->Resource->Id,
                                                                             Engine::Bind(this, &CostText::Refresh));
        Refresh();
    }
}

void CostText::Refresh() const {
    const bool canPay = GameManager::CountableResourcesManager().CanAfford(*cost);
    costText->SetColor(canPay ? defaultCostColor : CostTextColorWithoutEnoughResources);
    costText->SetText(shouldDisplayCurrency
                          ? fmt::format("{} <sprite name=\"{}_currency\">", cost->Amount, cost->Resource->Id)
                          : std::to_string(cost->Amount));
}

} // namespace Zelto
