#pragma once

#include <string>

#include "services/consent/IIabConsentService.h"

namespace Talvek::Consent {

/// Reads the answers that the ad SDK's consent platform collects during its own start.
class MaxIabConsentService final : public IIabConsentService, public Engine::Tracked {
public:
    MaxIabConsentService();

    void AskConsent() override;
    void EditConsent() override;
    [[nodiscard]] bool IsEditConsentAvailable() const override;

    [[nodiscard]] std::string IABString() const override { return fakeIABString; }
    [[nodiscard]] bool IsVendorAccepted(int vendorID) const override;
    [[nodiscard]] bool IsPurposesAccepted(int purposes) const override;
    [[nodiscard]] bool IsSpecialFeaturesAccepted(int features) const override;
    [[nodiscard]] bool IsGdprApplicable() const override;

    Engine::Event<> OnAskError;
    Engine::Event<> OnEditError;

private:
    void HandleSdkInitialized();
    void RefreshIABString();

    std::string fakeIABString;
    bool shouldDispatchAskEventOnInit = false;
};

} // namespace Talvek::Consent
