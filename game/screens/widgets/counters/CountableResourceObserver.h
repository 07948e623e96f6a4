/*
 * Lets a counter follow one resource through the observer interface alone. Change notices flow
 * only while the component is enabled, but the amount can be asked for at other times too.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/core/resources/CountableResource.h"
#include "game/screens/widgets/counters/ICountableResourceObserver.h"

namespace Zelto {

/// Watches how much the player holds of one resource.
class CountableResourceObserver : public Engine::Component, public ICountableResourceObserver {
public:
    [[nodiscard]] std::string Name() const override { return countableResource->Id; }
    [[nodiscard]] int GetCountableAmount() const override;

    // Has to be set before the component is enabled, since the name, the amount and the
    // subscription all go through it.
    CountableResourcePtr countableResource;

private:
    void OnEnable() override;
    void OnDisable() override { amountChanged = {}; }

    Engine::Subscription amountChanged;
};

} // namespace Zelto
