#pragma once

namespace Talvek::Utilities {

/// Tells whether this version of the application counts as ready for sale.
class IAppReadyForSaleChecker {
public:
    virtual ~IAppReadyForSaleChecker() = default;

    [[nodiscard]] virtual bool IsAppReadyForSale() const = 0;
};

} // namespace Talvek::Utilities
