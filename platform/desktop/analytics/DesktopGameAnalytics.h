/*
 * Declares a journal writer for game events that also listens to the ad SDK. The stored global
 * fields and the ad subscriptions last from one call to the next.
 */
#pragma once

#include <string>

#include "platform/analytics/IGameAnalyticsSdk.h"
#include "platform/desktop/Journal.h"

namespace Platform {
struct AdInfo;
}

namespace Platform::Desktop {

/// Keeps design, error and ad events in the journal "gameanalytics".
class DesktopGameAnalytics final : public IGameAnalyticsSdk, public Engine::Tracked {
public:
    void Initialize() override;
    void SubscribeToAdImpressions() override;

    void NewDesignEvent(const std::string& name, const Engine::ValueMap& fields) override;
    void NewErrorEvent(const std::string& message) override;
    void NewAdShownEvent(AdType type, const std::string& placement, const Engine::ValueMap& fields) override;

    void SetCustomId(const std::string& userId) override;
    // Replaces the whole earlier set. Error events carry it, and so do design events without
    // fields of their own; ad events do not.
    void SetGlobalCustomEventFields(const Engine::ValueMap& fields) override { globalFields = fields; }
    void SetEnabledEventSubmission(bool enabled) override { journal.SetConsent(enabled); }

private:
    void WriteImpression(const std::string& adUnitId, const AdInfo& ad);

    Journal journal{"gameanalytics"};
    Engine::ValueMap globalFields;
    // Keeps the handlers on the four fullscreen ad formats connected.
    Engine::Subscriptions impressions;
};

} // namespace Platform::Desktop
