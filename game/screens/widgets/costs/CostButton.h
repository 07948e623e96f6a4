#pragma once

#include "game/screens/widgets/costs/CostText.h"

namespace Zelto {

/// A button that carries its price.
class CostButton : public Engine::Component {
public:
    void SetCost(CountableResourceTuple cost) const { costText->SetCost(std::move(cost)); }
    void Click() const;

    Engine::Ref<CostText> costText;
    Engine::Event<> OnClick;
};

} // namespace Zelto
