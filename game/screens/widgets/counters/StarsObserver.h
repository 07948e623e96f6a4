/*
 * Declares a component that reports the current world's stars and listens for completed questions
 * while it is enabled.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/screens/widgets/counters/ICountableResourceObserver.h"

namespace Zelto {

/// Watches the stars of the current world.
class StarsObserver : public Engine::Component, public ICountableResourceObserver {
public:
    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] int GetCountableAmount() const override;

private:
    void OnEnable() override;
    void OnDisable() override { questionCompleted = {}; }

    // Filled in OnEnable and replaced by an empty subscription in OnDisable.
    Engine::Subscription questionCompleted;
};

} // namespace Zelto
