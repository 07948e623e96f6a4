#pragma once

#include <memory>

#include "services/ads/IAdService.h"
#include "services/ads/INoInternetDisplayer.h"
#include "services/consent/IIabConsentManager.h"

/// How the game puts together its two services over the ad SDK.
namespace Zelto::AdSetup {

[[nodiscard]] std::shared_ptr<Talvek::Consent::IIabConsentManager> MakeConsentManager();
/// Starts the SDK.
[[nodiscard]] std::shared_ptr<Talvek::SimpleAds::IAdService> MakeAdService(
    Engine::Ref<Talvek::Consent::IIabConsentManager> consent,
    Engine::Ref<Talvek::SimpleAds::INoInternetDisplayer> noInternetDisplayer);

} // namespace Zelto::AdSetup
