/*
 * Filters events before they reach the AppsFlyer base class. `TrackEvent` passes an event on when
 * the remote configuration lists its name, and drops it silently otherwise.
 */
#include "game/core/pacing/ExtendedAppsflyerTracker.h"

#include <set>

#include "engine/system/device/Environment.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "game/core/Services.h"
#include "game/core/application/ApplicationManager.h"

namespace Zelto {
namespace {

/// Stands for every milestone, each of which has its count in its name.
constexpr const char* MilestoneEvents = "question_completed_count";

} // namespace

ExtendedAppsflyerTracker::ExtendedAppsflyerTracker()
    : AppsflyerTracker(Talvek::Utilities::TalvekTracker::Instance(), &Services::IabConsentManager(),
                       {.DevKey = Engine::EnvironmentVariable("BRINDLEMOOR_ATTRIBUTION_KEY"),
                        .IosAppId = Engine::EnvironmentVariable("BRINDLEMOOR_IOS_APP_ID"),
                        .DeeplinkScheme = "brindlemoor://",
                        .iOSInitDelay = 60},
                       &ApplicationManager::Instance()) {}

void ExtendedAppsflyerTracker::TrackEvent(const std::string& eventName, const Engine::ValueMap& parameters) {
    // The set is read again for each event, so a changed configuration counts from the next event
    // on. Without a configured value, ad impressions and milestones pass.
    const auto tracked = Talvek::RemoteConfig::RemoteConfigManager::Instance().GetValue(
        "apps_flyers_events_tracked", std::set<std::string>{AdImpressionEventName, MilestoneEvents});
    // The single entry `question_completed_count` lets through every name that contains it, such
    // as "question_completed_count_50". A milestone can also be listed by its full name.
    const bool isMilestone = eventName.find(MilestoneEvents) != std::string::npos;
    if (tracked.contains(eventName) || (isMilestone && tracked.contains(MilestoneEvents))) {
        AppsflyerTracker::TrackEvent(eventName, parameters);
    }
}

} // namespace Zelto
