#pragma once

/// One bit for each purpose of the IAB's consent framework: bit i stands for purpose i + 1.
namespace Talvek::Consent::IabPurpose {

inline constexpr int StoreInformation = 1 << 0;
inline constexpr int SelectBasicAds = 1 << 1;
inline constexpr int CreatePersonalisedAd = 1 << 2;
inline constexpr int SelectPersonalisedAd = 1 << 3;
inline constexpr int CreatePersonalisedContent = 1 << 4;
inline constexpr int SelectPersonalisedContent = 1 << 5;
inline constexpr int MeasureAdPerformance = 1 << 6;
inline constexpr int MeasureContentPerformance = 1 << 7;
inline constexpr int MarketResearch = 1 << 8;
inline constexpr int DevelopAndImproveProducts = 1 << 9;
inline constexpr int UseLimitedDataToSelectContent = 1 << 10;

inline constexpr int All = (1 << 11) - 1;
/// What the ad SDK and the social SDK need.
inline constexpr int Advertising = SelectBasicAds | CreatePersonalisedAd | SelectPersonalisedAd;

} // namespace Talvek::Consent::IabPurpose

/// One bit for each special feature, counted like the purposes.
namespace Talvek::Consent::IabSpecialFeature {

inline constexpr int PreciseGeolocation = 1 << 0;
inline constexpr int ScanDeviceCharacteristics = 1 << 1;

} // namespace Talvek::Consent::IabSpecialFeature
