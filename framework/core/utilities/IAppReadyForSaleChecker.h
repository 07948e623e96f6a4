#pragma once

#include "engine/base/Ref.h"

namespace Talvek::Utilities {

/// Tells whether this version of the application counts as ready for sale.
class IAppReadyForSaleChecker : public Engine::Tracked {
public:
    virtual ~IAppReadyForSaleChecker() = default;

    [[nodiscard]] virtual bool IsAppReadyForSale() const = 0;
};

} // namespace Talvek::Utilities
