#pragma once

#include <optional>

#include "platform/IConsentPlatform.h"

namespace Platform::Desktop {

/// Asks for consent with a `ConsentDialog`, and keeps the answers in the preferences.
class DesktopConsentPlatform final : public IConsentPlatform {
public:
    /// The attribution SDK's number in the list of vendors.
    static constexpr int AttributionVendorId = 63;

    /// True in the regions of the GDPR, and for a player elsewhere who has answered, so that a refusal holds there too.
    [[nodiscard]] static bool IsGdprApplicable();
    /// Calls back once there are answers, or at once where none are needed.
    static void AskIfNeeded(const Engine::Action& onDone);

    [[nodiscard]] std::optional<bool> PurposeConsentStatus(int purpose) const override;
    [[nodiscard]] std::optional<bool> SpecialFeatureOptInStatus(int feature) const override;
    /// A vendor of the list is consented when every purpose that it declares is; one that is not listed never is.
    [[nodiscard]] std::optional<bool> VendorConsentStatus(int vendorId) const override;
    void ShowForExistingUser(Engine::Action onClosed) override;
};

} // namespace Platform::Desktop
