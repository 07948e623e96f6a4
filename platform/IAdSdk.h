#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace Platform {

/// The SDK's description of one ad.
struct AdInfo {
    std::string adUnitIdentifier;
    /// "INTER" or "REWARDED".
    std::string adFormat;
    std::string networkName;
    std::string placement;
    /// In US dollars; below 0 when it is not known.
    double revenue = 0;
    std::string revenuePrecision;
    std::int64_t waterfallLatencyMillis = 0;
};

/// The SDK's own error codes.
namespace AdErrorCode {

inline constexpr int Unspecified = -1;
inline constexpr int NoFill = 204;
inline constexpr int FullscreenAdAlreadyShowing = -23;
inline constexpr int FullscreenAdNotReady = -24;
inline constexpr int NetworkError = -1000;
inline constexpr int NetworkTimeout = -1001;
inline constexpr int NoNetwork = -1009;
inline constexpr int AdDisplayFailed = -4205;
inline constexpr int AdLoadFailed = -5001;

} // namespace AdErrorCode

/// The ads of one format that covers the screen.
class IFullscreenAds {
public:
    virtual ~IFullscreenAds() = default;

    virtual void Load(const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId, const std::string& placement) = 0;

    Engine::Event<const AdInfo&> OnLoaded;
    /// These two carry an `AdErrorCode`.
    Engine::Event<int> OnLoadFailed;
    Engine::Event<int> OnDisplayFailed;
    Engine::Event<> OnRewardReceived;
    Engine::Event<> OnHidden;
    /// Carries the ad unit's id.
    Engine::Event<const std::string&, const AdInfo&> OnRevenuePaid;
};

/// The ads of one format that lies over a part of the screen.
class IAdViews {
public:
    virtual ~IAdViews() = default;

    /// Positions count through a grid of three by three, from 0 at the top left to 8 at the bottom right.
    virtual void Create(const std::string& adUnitId, int position) = 0;
    virtual void SetPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void Show(const std::string& adUnitId) = 0;
    virtual void Hide(const std::string& adUnitId) = 0;
    virtual void Destroy(const std::string& adUnitId) = 0;
};

/// The ad-mediation SDK. It calls back on the main thread, and never from inside a call.
class IAdSdk {
public:
    struct Configuration {
        bool isSuccessfullyInitialized = false;
        bool isInGdprRegion = false;
    };

    struct Privacy {
        bool operator==(const Privacy&) const = default;

        bool hasUserConsent = false;
        bool isAgeRestrictedUser = false;
        bool doNotSell = false;
    };

    virtual ~IAdSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetPrivacy(Privacy privacy) = 0;

    /// Where consent is needed and has not been given or refused yet, the start waits for the player's answer.
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual Configuration SdkConfiguration() const = 0;

    virtual IFullscreenAds& Interstitial() = 0;
    virtual IFullscreenAds& Rewarded() = 0;
    virtual IFullscreenAds& RewardedInterstitial() = 0;
    virtual IFullscreenAds& AppOpen() = 0;
    virtual IAdViews& Banner() = 0;
    virtual IAdViews& MRec() = 0;

    Engine::Event<Configuration> OnSdkInitialized;
};

} // namespace Platform
