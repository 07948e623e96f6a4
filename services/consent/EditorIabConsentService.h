/*
 * Plays the part of a consent platform by raising the completion events inside the calls
 * themselves. Listeners must therefore be connected before AskConsent or EditConsent is called.
 */
#pragma once

#include <string>

#include "services/consent/IIabConsentService.h"

namespace Talvek::Consent {

/// Accepts everything without asking, for runs that have no ad SDK.
class EditorIabConsentService final : public IIabConsentService {
public:
    void AskConsent() override { OnAskComplete.Raise(); }
    // There are no answers to change, but the event still lets a caller that waits for the end of
    // editing go on.
    void EditConsent() override { OnEditComplete.Raise(); }
    [[nodiscard]] bool IsEditConsentAvailable() const override { return true; }

    [[nodiscard]] std::string IABString() const override { return {}; }
    // This check and the two below ignore their argument, so an unknown id is accepted too.
    [[nodiscard]] bool IsVendorAccepted(int /*vendorID*/) const override { return true; }
    [[nodiscard]] bool IsPurposesAccepted(int /*purposes*/) const override { return true; }
    [[nodiscard]] bool IsSpecialFeaturesAccepted(int /*features*/) const override { return true; }
    [[nodiscard]] bool IsGdprApplicable() const override { return false; }

    Engine::Event<> OnAskError;
    Engine::Event<> OnEditError;
};

} // namespace Talvek::Consent
