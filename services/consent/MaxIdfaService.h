#pragma once

#include <string>

#include "services/consent/IIdfaService.h"

namespace Talvek::Consent {

/// Android has no permission to track, so a request for it only waits for the ad SDK's start.
class MaxIdfaService final : public IIdfaService, public Engine::Tracked {
public:
    MaxIdfaService();

    [[nodiscard]] std::string Idfa() const override { return {}; }
    [[nodiscard]] bool IsAdvertisingTrackingEnabled() const override { return false; }
    [[nodiscard]] AuthorizationTrackingStatus GetAuthorizationTrackingStatus() const override;
    void RequestAuthorizationTracking(Engine::Action callback) override;

private:
    void HandleSdkInitialized();

    Engine::Action requestCallback;
};

} // namespace Talvek::Consent
