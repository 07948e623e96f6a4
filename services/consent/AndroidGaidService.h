#pragma once

#include <string>
#include <utility>

#include "services/consent/IGaidService.h"

namespace Talvek::Consent {

/// Asks the device for its advertising identifier on every read, since the user can reset it at any time.
class AndroidGaidService final : public IGaidService {
public:
    AndroidGaidService(std::string editorDefaultGaid, bool editorIsLimitAdTrackingEnabled)
        : editorDefaultGaid(std::move(editorDefaultGaid)),
          editorIsLimitAdTrackingEnabled(editorIsLimitAdTrackingEnabled) {}

    [[nodiscard]] std::string Gaid() const override;
    /// True when the device does not say.
    [[nodiscard]] bool IsLimitAdTrackingEnabled() const override;

    /// What a tool shows in place of the device's answers. The game never reads them.
    const std::string editorDefaultGaid;
    const bool editorIsLimitAdTrackingEnabled;
};

} // namespace Talvek::Consent
