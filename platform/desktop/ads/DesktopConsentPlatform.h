#pragma once

#include <optional>

#include "platform/IConsentPlatform.h"

namespace Platform::Desktop {

/// Asks for consent with a `ConsentDialog`, and keeps the answers in the preferences.
class DesktopConsentPlatform final : public IConsentPlatform {
public:
    /// True in the regions of the GDPR, and for a player elsewhere who has answered, so that a refusal holds there too.
    [[nodiscard]] static bool IsGdprApplicable();
    /// Calls back once there are answers, or at once where none are needed.
    static void AskIfNeeded(const Engine::Action& onDone);

    [[nodiscard]] std::optional<bool> PurposeConsentStatus(int purpose) const override;
    [[nodiscard]] std::optional<bool> SpecialFeatureOptInStatus(int feature) const override;
    /// There is no list of vendors: each is accepted unless everything was refused.
    [[nodiscard]] std::optional<bool> VendorConsentStatus(int vendorId) const override;
    void ShowForExistingUser(Engine::Action onClosed) override;
};

} // namespace Platform::Desktop
