#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/IAdSdk.h"
#include "platform/desktop/ads/DesktopAdViews.h"
#include "platform/desktop/ads/DesktopFullscreenAds.h"

namespace Platform::Desktop {

/// An ad SDK that serves only its own plain cards, and so needs no network and no account.
class DesktopAdSdk final : public IAdSdk, public Engine::Tracked {
public:
    /// The installed one, for a test that wants it to fail.
    static DesktopAdSdk& Installed();

    /// With nobody to sign in to, neither of these is kept.
    void SetSdkKey(const std::string& /*key*/) override {}
    void SetUserId(const std::string& /*userId*/) override {}
    void SetVerboseLogging(bool enabled) override { verboseLogging = enabled; }
    void SetPrivacy(Privacy value) override { privacy = value; }
    [[nodiscard]] std::optional<Privacy> CurrentPrivacy() const { return privacy; }

    void InitializeSdk(const std::vector<std::string>& adUnitIds) override;
    [[nodiscard]] const std::vector<std::string>& AdUnitIds() const { return adUnits; }
    [[nodiscard]] bool IsInitialized() const override { return isInitialized; }
    [[nodiscard]] Configuration SdkConfiguration() const override;

    DesktopFullscreenAds& Interstitial() override { return interstitial; }
    DesktopFullscreenAds& Rewarded() override { return rewarded; }
    DesktopFullscreenAds& RewardedInterstitial() override { return rewardedInterstitial; }
    DesktopFullscreenAds& AppOpen() override { return appOpen; }
    IAdViews& Banner() override { return banner; }
    IAdViews& MRec() override { return mrec; }

private:
    void FinishStart();

    bool verboseLogging = false;
    bool isInitialized = false;
    std::optional<Privacy> privacy;
    std::vector<std::string> adUnits;
    DesktopFullscreenAds interstitial{"INTER", false};
    DesktopFullscreenAds rewarded{"REWARDED", true};
    DesktopFullscreenAds rewardedInterstitial{"REWARDED_INTER", true};
    DesktopFullscreenAds appOpen{"APPOPEN", false};
    DesktopAdViews banner{"[Banner]", {1080, 150}};
    DesktopAdViews mrec{"[MRec]", {900, 750}};
};

} // namespace Platform::Desktop
