/*
 * The subscription lasts from OnEnable to OnDisable, while the price is kept across both.
 */
#pragma once

#include <optional>

#include "engine/ui/text/Label.h"
#include "game/core/resources/CountableResource.h"

namespace Zelto {

/// Shows a price, in red while the player cannot pay it.
class CostText : public Engine::Component {
public:
    static constexpr Engine::Color CostTextColorWithoutEnoughResources{0.80859375F, 0.05078125F, 0.05078125F, 1};

    void SetCost(CountableResourceTuple value);

    Engine::Ref<Engine::Label> costText;
    bool shouldDisplayCurrency = true;

private:
    void OnCreate() override { defaultCostColor = costText->Color(); }
    void OnEnable() override { FollowCost(); }
    void OnDisable() override { amountChanged = {}; }
    void FollowCost();
    void Refresh() const;

    // The label's own colour, read at creation before a refresh can turn it red, and put back when
    // the price can be paid.
    Engine::Color defaultCostColor;
    // Empty until the first SetCost, and until then enabling leaves the label as it is.
    std::optional<CountableResourceTuple> cost;
    Engine::Subscription amountChanged;
};

} // namespace Zelto
