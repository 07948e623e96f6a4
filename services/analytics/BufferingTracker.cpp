/*
 * Holds back analytics events until a back-end's SDK is ready and then replays them. TrackTimer
 * and TrackPageview go through TrackEvent, which cleans the name and values at once and gives
 * WhenReady an action to run or to queue. A derived class starts its SDK in Initialize and must
 * report the end through EndInitialization, which registers for consent and then empties the
 * queue. After a failed start the queue is kept for a later success.
 */
#include "services/analytics/BufferingTracker.h"

#include <cstddef>
#include <utility>

#include "engine/base/Regex.h"
#include "engine/base/Text.h"
#include "framework/core/analytics/OnceOnly.h"
#include "framework/core/extensions/StringExtension.h"

namespace Talvek::Tracker {

namespace {

namespace Text = Engine::Text;
namespace IabPurpose = Consent::IabPurpose;

constexpr std::size_t eventNameMaxChars = 40;
constexpr std::size_t eventParameterMaxChars = 100;
constexpr int AnalyticsPurposes = IabPurpose::StoreInformation | IabPurpose::MeasureAdPerformance |
                                  IabPurpose::MeasureContentPerformance | IabPurpose::DevelopAndImproveProducts;

std::string CleanName(std::string_view name) {
    return Text::Left(Text::Replace(name, "/", "_"), eventNameMaxChars);
}

std::string CleanText(std::string_view text) {
    static const Engine::Regex eventParamRegex("[^a-zA-Z0-9_.-]");
    const std::string plain = Utilities::Misc::ClassExtention::StringExtension::RemoveDiacritics(text);
    // Spaces are replaced before the pattern could drop them: "Level 3 (hard)!" becomes
    // "Level_3_(hard)!" and then "Level_3_hard". The cut comes last, so dropped characters do not
    // count towards the 100.
    return Text::Left(eventParamRegex.Replace(Text::Replace(plain, " ", "_"), ""), eventParameterMaxChars);
}

Engine::ValueMap CleanParameters(const Engine::ValueMap& parameters) {
    Engine::ValueMap clean;
    for (const auto& [name, value] : parameters) {
        if (value.IsNumber()) {
            // Numbers stay numbers, null values are left out, and the rest becomes cleaned text;
            // the parameter names are not changed.
            clean[name] = value.AsDouble();
        } else if (!value.IsNull()) {
            clean[name] = CleanText(value.ToString());
        }
    }
    return clean;
}

void RunAndClear(std::vector<Engine::Action>& actions) {
    // The list is emptied first, so an action may add to it while the loop runs; what it adds
    // waits for the next run.
    for (const auto& action : std::exchange(actions, {})) {
        Engine::Log::Guard(action);
    }
}

} // namespace

BufferingTracker::BufferingTracker(std::string logName, Engine::Ref<ITrackerManager> trackerManager,
                                   Engine::Ref<Consent::IIabConsentManager> iabConsentManager)
    : logName(std::move(logName)),
      trackerManager(std::move(trackerManager)),
      iabConsentManager(std::move(iabConsentManager)) {
    if (!this->iabConsentManager) {
        Engine::Log::Warning("{} - iabConsentManager is null", this->logName);
    }
}

void BufferingTracker::Initialize(Engine::Action callback) {
    if (callback) {
        initCallbacks.push_back(std::move(callback));
    }
    if (isInitialized) {
        RunAndClear(initCallbacks);
    } else {
        // Runs again for each request made before the SDK is ready, so an override must cope with
        // repeated calls.
        Initialize();
    }
}

void BufferingTracker::EndInitialization(bool success) {
    if (isInitialized) {
        return;
    }
    // Set before OnInitialized, so that what that method tracks is sent directly, ahead of the
    // queue. After a failure it stays false, and a later call can still succeed.
    isInitialized = success;
    if (success) {
        // The start-up waits for the callbacks, so a disk that is full must not keep them from running.
        Engine::Log::Guard([this] { OnInitialized(); });
        if (iabConsentManager) {
            iabConsentManager->Register(*this);
        }
        DispatchBufferedActions();
    }
    RunAndClear(initCallbacks);
}

void BufferingTracker::DispatchBufferedActions() {
    if (!bufferedActions.empty()) {
        Trace(fmt::format("Dispatch {} biffered actions", bufferedActions.size()));
        RunAndClear(bufferedActions);
    }
}

void BufferingTracker::WhenReady(Engine::Action action) {
    if (isInitialized) {
        action();
    } else {
        bufferedActions.push_back(std::move(action));
    }
}

void BufferingTracker::TrackEvent(const std::string& name, const Engine::ValueMap& parameters) {
    WhenReady(
        [this, name = CleanName(name), parameters = CleanParameters(parameters)] { SendEvent(name, parameters); });
}

float BufferingTracker::TrackTimer(const std::string& name, float time) {
    // The suffix counts towards the 40 characters that CleanName keeps.
    TrackEvent(name + "_timer", {{"time", time}});
    return time;
}

void BufferingTracker::TrackPageview(const std::string& name, const Engine::ValueMap& parameters) {
    TrackEvent(name, parameters);
}

void BufferingTracker::UpdateConsent() {
    // Readiness is tested first, so an early call leaves lastIABString alone and the same consent
    // can still be applied later.
    if (isInitialized && Consent::TakeNewConsent(iabConsentManager, lastIABString)) {
        const bool hasConsent = iabConsentManager->IsPurposesAccepted(AnalyticsPurposes);
        ++consentTerm;
        ApplyConsent(*iabConsentManager, hasConsent);
        Trace(fmt::format("UpdateIABConsent() hasConsent={}", hasConsent));
    }
}

void BufferingTracker::TrackFirstLaunch(bool isMarked, const Engine::Action& mark) {
    SendOnce(isMarked, mark, Engine::Bind(this, [this, term = ConsentTerm()] {
                 // Drops the event if the consent has changed since the request: one made in term
                 // 1 is not sent once UpdateConsent has moved the term to 2.
                 if (ConsentTerm() == term) {
                     TrackEvent(firstLaunchEvent);
                 }
             }));
}

void BufferingTracker::Trace(std::string_view line) const {
    if (trackerManager && trackerManager->IsLogEnabled()) {
        Engine::Log::Info("{} - {}", logName, line);
    }
}

} // namespace Talvek::Tracker
