#pragma once

#include <string>

#include "engine/base/Event.h"
#include "services/consent/IabPurpose.h"

namespace Talvek::Consent {

/// Tells what the player has consented to.
class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;

    /// Changes whenever an answer does; empty until there are answers.
    [[nodiscard]] virtual std::string IABString() const = 0;
    [[nodiscard]] virtual bool IsVendorAccepted(int vendorID) const = 0;
    /// Whether every one of these `IabPurpose` bits is accepted.
    [[nodiscard]] virtual bool IsPurposesAccepted(int purposes) const = 0;
    /// Whether every one of these `IabSpecialFeature` bits is accepted.
    [[nodiscard]] virtual bool IsSpecialFeaturesAccepted(int features) const = 0;
    [[nodiscard]] virtual bool IsGdprApplicable() const = 0;
};

/// Gets the player's answers, and lets the player change them.
class IConsentAsker {
public:
    virtual ~IConsentAsker() = default;

    virtual void AskConsent() = 0;
    virtual void EditConsent() = 0;
    [[nodiscard]] virtual bool IsEditConsentAvailable() const = 0;

    Engine::Event<> OnAskComplete;
    Engine::Event<> OnEditComplete;
};

/// A consent platform, as the consent manager sees it.
class IIabConsentService : public IConsentAsker, public IConsentProvider {};

} // namespace Talvek::Consent
