#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/analytics/ITrackerManager.h"
#include "framework/core/utilities/IAppReadyForSaleChecker.h"
#include "platform/analytics/IAppsFlyerSdk.h"
#include "services/consent/IIabConsentManager.h"

namespace Talvek::Tracker {

class AppsflyerObjectBehaviour;

/// Sends events and ad revenue to AppsFlyer, which tells where an installation came from.
class AppsflyerTracker : public ITracker, public Consent::IConsentRequirable, public Engine::Tracked {
public:
    struct Settings {
        std::string DevKey;
        std::string IosAppId;
        /// The template of invite links; empty for none.
        std::string OneLinkId;
        std::string DeeplinkScheme;
        /// No event is sent while it is set.
        bool Debug = false;
        /// In seconds.
        int iOSInitDelay = 0;
    };

    static constexpr const char* AdImpressionEventName = "tv_ad_impression";

    /// Starts the SDK.
    AppsflyerTracker(Engine::Ref<ITrackerManager> trackerManager,
                     Engine::Ref<Consent::IIabConsentManager> iabConsentManager, Settings settings,
                     Engine::Ref<const Utilities::IAppReadyForSaleChecker> appReadyForSaleChecker);

    [[nodiscard]] std::string TrackerId() const override { return "appsflyer"; }
    void TrackUserId(const std::string& userId) override;
    void TrackUserProperty(const std::string& name, const Engine::Value& value) override;
    /// Goes through `TrackEvent`, without the payload.
    void TrackAdRevenue(double revenue, const std::string& adPlacement, const std::string& adFormat,
                        const std::string& currency, const Engine::ValueMap& payload) override;
    void TrackEvent(const std::string& name, const Engine::ValueMap& parameters = {}) override;
    float TrackTimer(const std::string& /*name*/, float time = 0) override { return time; }
    void TrackPageview(const std::string& /*name*/, const Engine::ValueMap& /*parameters*/ = {}) override {}
    void TrackError(const std::string& /*error*/) override {}

    void UpdateConsent() override;
    [[nodiscard]] std::uint64_t ConsentTerm() const override { return consentTerm; }
    void HandleDataDeletion() override {}

    /// The link is empty when none could be made.
    void GenerateInviteLink(const Platform::IAppsFlyerSdk::Texts& parameters,
                            std::function<void(const std::string& link)> callback);

protected:
    virtual void OnConversion(const std::string& /*data*/, const Engine::ValueMap& /*values*/) {}
    virtual void OnAttribution(const std::string& /*data*/, const Engine::ValueMap& /*values*/) {}

    Engine::Ref<const Utilities::IAppReadyForSaleChecker> appReadyForSaleChecker;

private:
    friend class AppsflyerObjectBehaviour;

    void Initialize();
    void OnInviteLink(const std::string& link);

    Engine::Ref<ITrackerManager> trackerManager;
    Engine::Ref<Consent::IIabConsentManager> iabConsentManager;
    Settings settings;
    Engine::Ref<AppsflyerObjectBehaviour> behaviour;
    std::function<void(const std::string&)> inviteLinkCallback;
    Platform::IAppsFlyerSdk::Texts customData;
    bool isConsentHandled = false;
    std::string lastIABString;
    std::uint64_t consentTerm = 0;
};

} // namespace Talvek::Tracker
