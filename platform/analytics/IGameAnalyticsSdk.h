#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Value.h"

namespace Platform {

/// The GameAnalytics SDK.
class IGameAnalyticsSdk {
public:
    enum class AdType { Undefined, Interstitial, RewardedVideo, Banner };

    virtual ~IGameAnalyticsSdk() = default;

    /// Raises `OnInitialize` on a later frame.
    virtual void Initialize() = 0;
    /// Lets the SDK take ad revenue straight from the ad SDK.
    virtual void SubscribeToAdImpressions() = 0;

    /// An event without fields of its own carries the global ones.
    virtual void NewDesignEvent(const std::string& name, const Engine::ValueMap& fields) = 0;
    virtual void NewErrorEvent(const std::string& message) = 0;
    virtual void NewAdShownEvent(AdType type, const std::string& placement, const Engine::ValueMap& fields) = 0;

    virtual void SetCustomId(const std::string& userId) = 0;
    virtual void SetGlobalCustomEventFields(const Engine::ValueMap& fields) = 0;
    virtual void SetEnabledEventSubmission(bool enabled) = 0;

    /// With whether the SDK has started.
    Engine::Event<bool> OnInitialize;
};

} // namespace Platform
