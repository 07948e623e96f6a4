#pragma once

#include <optional>

#include "engine/base/Event.h"

namespace Platform {

/// The ad SDK's consent platform. Purposes and special features are numbered from 1; nothing means no recorded answer.
class IConsentPlatform {
public:
    static constexpr int PurposeCount = 11;
    static constexpr int SpecialFeatureCount = 2;

    virtual ~IConsentPlatform() = default;

    [[nodiscard]] virtual std::optional<bool> PurposeConsentStatus(int purpose) const = 0;
    [[nodiscard]] virtual std::optional<bool> SpecialFeatureOptInStatus(int feature) const = 0;
    [[nodiscard]] virtual std::optional<bool> VendorConsentStatus(int vendorId) const = 0;

    virtual void ShowForExistingUser(Engine::Action onClosed) = 0;
};

} // namespace Platform
