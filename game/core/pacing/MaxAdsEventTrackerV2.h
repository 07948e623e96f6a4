#pragma once

/// Reports what each ad has earned, with the question that the player was on.
namespace Talvek::Tracker::MaxAdsEventTrackerV2 {

/// A load hook.
void StartTracking();

} // namespace Talvek::Tracker::MaxAdsEventTrackerV2
