/*
 * Declares the scene component through which the SDK's answers reach the tracker that created it.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/analytics/IAppsFlyerSdk.h"

namespace Talvek::Tracker {

// The forward declaration avoids a circular include, since the tracker's header names this class
// in the same way.
class AppsflyerTracker;

/// Takes the attribution SDK's answers and hands them to the tracker.
class AppsflyerObjectBehaviour final : public Engine::Component, public Platform::IAppsFlyerReceiver {
public:
    void onConversionDataSuccess(const std::string& data) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& data) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;
    void onOpenStoreLinkGenerated(const std::string& link) override;

    Engine::Ref<AppsflyerTracker> Tracker;

private:
    // Answers can arrive after a scene change, so the receiving object has to survive it.
    void OnCreate() override { Object().KeepAcrossScenes(); }
    void Trace(std::string_view line) const;
};

} // namespace Talvek::Tracker
