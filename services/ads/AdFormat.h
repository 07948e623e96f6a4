/*
 * Names the ad formats and the errors by which a failed load or display is reported.
 */
#pragma once

namespace Talvek::SimpleAds {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };

enum class AdError {
    Unspecified,
    NoFill,
    AdLoadFailed,
    AdDisplayFailed,
    NetworkError,
    NetworkTimeout,
    NoNetwork,
    FullscreenAdAlreadyShowing,
    FullscreenAdNotReady,
};

} // namespace Talvek::SimpleAds
