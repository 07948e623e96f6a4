#pragma once

#include <string>

#include "engine/base/Event.h"

namespace Zelto {

/// An amount that a counter can watch.
class ICountableResourceObserver {
public:
    virtual ~ICountableResourceObserver() = default;

    /// Counters of the same name share the amount that was shown last.
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual int GetCountableAmount() const = 0;

    Engine::Event<> OnAmountUpdate;
};

} // namespace Zelto
