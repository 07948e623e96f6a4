#pragma once

#include <string>

namespace Talvek::Consent {

/// The advertising identifier of Android.
class IGaidService {
public:
    virtual ~IGaidService() = default;

    [[nodiscard]] virtual std::string Gaid() const = 0;
    [[nodiscard]] virtual bool IsLimitAdTrackingEnabled() const = 0;
};

} // namespace Talvek::Consent
