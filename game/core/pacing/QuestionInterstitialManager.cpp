/*
 * Decides before each question whether an interstitial comes first. The decision rests on two
 * persisted counters, questions and seconds without an ad, and on a flag that tells whether the
 * player has had an ad yet. Each question that passes without an ad raises the question count,
 * each check of the time adds the seconds since the last check, and a closed interstitial restarts
 * both. Skipping works by setting the counters back, so there is no separate state for it. The
 * constructor migrates old counters before anything reads them.
 */
#include "game/core/pacing/QuestionInterstitialManager.h"

#include "engine/base/Saturate.h"
#include "engine/system/storage/Preferences.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "game/core/Services.h"
#include "game/core/tuning/GameConfig.h"

namespace Zelto {
namespace {

using Talvek::Persistence::IPersistenceManager;

constexpr const char* QuestionCountKey = "PlayerPrefKeyQuestionCountWithoutAd";
constexpr const char* SecondsKey = "PlayerPrefKeySecondsWithoutAd";
constexpr const char* HasWatchedKey = "PlayerPrefKeyHasUserWatchedAd";

/// The oldest versions kept plain numbers under the keys that now hold JSON.
bool DropPlainCounters() {
    // The default of -1 means that no plain number was found. A 0 or 1 marks the old format, and
    // then all three values are dropped rather than converted, so the player starts again as one
    // who has seen no ad.
    const int hasWatched = Engine::Preferences::GetInt(HasWatchedKey, -1);
    if (hasWatched != 0 && hasWatched != 1) {
        return false;
    }
    for (const char* key : {SecondsKey, QuestionCountKey, HasWatchedKey}) {
        Engine::Preferences::DeleteKey(key);
    }
    return true;
}

// Moves one value from its obsolete store and tells whether there was one. The obsolete store is
// cleared as a whole, so it must hold nothing else that is still needed. Once it is cleared, later
// starts find no key and leave the newer value alone.
template <class T>
bool TakeOver(IPersistenceManager& store, IPersistenceManager& obsolete, const std::string& key) {
    if (!obsolete.HasKey(key)) {
        return false;
    }
    store.Set(key, obsolete.GetData<T>(key), {}, false);
    obsolete.ClearAll();
    return true;
}

// Plain counters go first, before the obsolete stores are asked for the same keys. The `|=` makes
// each takeover run even when an earlier step has already changed something, which `||` would not.
void Migrate(IPersistenceManager& store) {
    bool changed = DropPlainCounters();
    changed |= TakeOver<int>(store, Services::ObsoletePreferencesPersistenceManager_Ad_QuestionCountWithoutAd(),
                             QuestionCountKey);
    changed |=
        TakeOver<double>(store, Services::ObsoletePreferencesPersistenceManager_Ad_SecondsWithoutAd(), SecondsKey);
    changed |=
        TakeOver<bool>(store, Services::ObsoletePreferencesPersistenceManager_Ad_HasUserWatchedAd(), HasWatchedKey);
    // The takeovers write without saving, so one save here covers them all.
    if (changed) {
        store.SaveAll();
    }
}

// Expects at least one condition to be due; with neither it would still answer "timeInterval".
const char* Reason(bool isCountDue, bool isTimeDue) {
    if (isCountDue && isTimeDue) {
        return "timeInterval_questionCount";
    }
    return isCountDue ? "questionCount" : "timeInterval";
}

} // namespace

QuestionInterstitialManager::QuestionInterstitialManager(Talvek::SimpleAds::IAdService& adService,
                                                         const Talvek::Utilities::ITimeProvider& timeProvider,
                                                         Engine::Ref<Talvek::Tracker::ITrackerManager> tracker,
                                                         IPersistenceManager& persistenceManager,
                                                         IAppFocusEventSender& appFocusEventSender,
                                                         const IAdDisabler& adDisabler, const GameConfig& gameConfig)
    : gameConfig(gameConfig),
      adService(adService),
      timeProvider(timeProvider),
      tracker(std::move(tracker)),
      persistenceManager(persistenceManager),
      adDisabler(adDisabler) {
    Migrate(persistenceManager);
    appFocusEventSender.OnApplicationFocusChanged.Connect(*this, &QuestionInterstitialManager::HandleAppFocusChanged);
}

void QuestionInterstitialManager::HandleQuestionToDisplay(const QuestionWithData& questionWithData,
                                                          Engine::Action callback) {
    // The context is checked first, so a completed question or disabled ads neither raise the
    // count nor use up an interstitial that is due.
    if (!ShouldDisplayInterstitialBasedOnContext(questionWithData)) {
        callback();
    } else if (ShouldDisplayInterstitialBasedOnData()) {
        // The counters restart before the question goes on, so whatever the callback asks sees the
        // new values.
        const auto onClosed = [this, callback = std::move(callback)] {
            RestartCounters();
            callback();
        };
        adService.DisplayInterstitial(Engine::Bind(this, onClosed), "gameScreen");
    } else {
        // The sum is made in 64 bits, so a count at the limit of `int` stays there instead of
        // wrapping round. With a threshold of 3 the count goes 0, 1, 2, 3 over three questions,
        // and the fourth finds none left.
        const std::int64_t count = persistenceManager.GetData(QuestionCountKey, 0);
        persistenceManager.Set(QuestionCountKey, Engine::Saturate<int>(count + 1));
        callback();
    }
}

// Only ever lengthens the wait: a counter that already leaves enough is not touched.
void QuestionInterstitialManager::SkipNextDisplays(Engine::TimeSpan skipTime, int skipCount) {
    if (GetQuestionCountBeforeAd() < skipCount) {
        Engine::Log::Info("QuestionInterstialManager - SkipNextDisplays with Count");
        const std::int64_t threshold = GetQuestionCountBetweenInterstitials();
        // With a threshold of 5 and a count of 4, one question is left. A skip of 2 sets the count
        // to 3, which leaves two. The count goes below zero when the skip is larger than the
        // threshold.
        persistenceManager.Set(QuestionCountKey, Engine::Saturate<int>(threshold - skipCount), {}, false);
    }
    // Asking for the seconds left also moves the time of the last check to now, so the value
    // written below starts to run from this moment. With an interval of 120, 100 seconds counted
    // and a skip of 60, the 20 left become 60.
    if (const double skipSeconds = Engine::TotalSeconds(skipTime); GetSecondsLeftBeforeAd() < skipSeconds) {
        Engine::Log::Info("QuestionInterstialManager - SkipNextDisplays with Time");
        persistenceManager.Set(SecondsKey, gameConfig.MinInterstitialIntervalInSeconds - skipSeconds, {}, false);
    }
    // Both writes above hold back their saving, so they are saved together.
    persistenceManager.SaveAll();
}

void QuestionInterstitialManager::SkipNextDisplaysAfterRewarded() {
    const auto& remote = Talvek::RemoteConfig::RemoteConfigManager::Instance();
    SkipNextDisplays(std::chrono::seconds(remote.GetValue("AfterRewardedSkipSeconds", 0)),
                     remote.GetValue("AfterRewardedSkipInterstitial", 2));
}

// Not a mere query: the check by data stores the elapsed seconds and may track an event.
bool QuestionInterstitialManager::ShouldDisplayInterstitial(const QuestionWithData& questionWithData) {
    return ShouldDisplayInterstitialBasedOnContext(questionWithData) && ShouldDisplayInterstitialBasedOnData();
}

// Not const, because it brings the stored seconds up to date first.
double QuestionInterstitialManager::GetSecondsLeftBeforeAd() {
    return gameConfig.MinInterstitialIntervalInSeconds - CountSeconds();
}

int QuestionInterstitialManager::GetQuestionCountBeforeAd() const {
    // Widened to 64 bits because the count can be negative after a skip, and the difference could
    // then exceed `int`.
    const std::int64_t threshold = GetQuestionCountBetweenInterstitials();
    return Engine::Saturate<int>(threshold - persistenceManager.GetData(QuestionCountKey, 0));
}

bool QuestionInterstitialManager::ShouldDisplayInterstitialBasedOnContext(
    const QuestionWithData& questionWithData) const {
    return !adDisabler.DisableAds() && !questionWithData.IsQuestionCompleted();
}

bool QuestionInterstitialManager::ShouldDisplayInterstitialBasedOnData() {
    // Both are worked out before any return, so the seconds are brought up to date even when only
    // the questions decide.
    const bool isCountDue = GetQuestionCountBeforeAd() <= 0;
    const bool isTimeDue = GetSecondsLeftBeforeAd() <= 0;
    // Until the first ad has been watched, the time plays no part.
    if (!HasUserWatchedAd()) {
        return isCountDue;
    }
    if (!gameConfig.AreInterstitialConditionsLinkedByOR) {
        return isCountDue && isTimeDue;
    }
    if (!isCountDue && !isTimeDue) {
        return false;
    }
    // Reached only when the conditions are linked by OR and at least one is due, which is what
    // `Reason` expects.
    if (tracker) {
        tracker->TrackEvent("gamescreen_interstitial", {{"reason", Reason(isCountDue, isTimeDue)}});
    }
    return true;
}

bool QuestionInterstitialManager::HasUserWatchedAd() const {
    return persistenceManager.GetData(HasWatchedKey, false);
}

// The first ad has a threshold of its own. `RestartCounters` sets the flag that switches to the
// regular one.
int QuestionInterstitialManager::GetQuestionCountBetweenInterstitials() const {
    return HasUserWatchedAd() ? gameConfig.QuestionCountBetweenInterstitials
                              : gameConfig.QuestionCountBeforeFirstInterstitial;
}

double QuestionInterstitialManager::CountSeconds() {
    const Engine::DateTime now = timeProvider.Now();
    // The first call after a start has no earlier check and adds nothing, so time during which the
    // game was not running is not counted. Later, 50 stored seconds and a check 30 seconds after
    // the last give 80.
    const Engine::DateTime previous = std::exchange(previousSecondCountCheckingDate, now).value_or(now);
    const double seconds = persistenceManager.GetData(SecondsKey, 0.0) + Engine::TotalSeconds(now - previous);
    persistenceManager.Set(SecondsKey, seconds);
    return seconds;
}

void QuestionInterstitialManager::RestartCounters() {
    persistenceManager.Set(HasWatchedKey, true, {}, false);
    persistenceManager.Set(QuestionCountKey, 0, {}, false);
    persistenceManager.Set(SecondsKey, 0.0);
}

// Stores the seconds when the focus is lost, since the app may be ended before it comes back.
// Regaining the focus does nothing; the time away is added at the next check if the game is still
// running.
void QuestionInterstitialManager::HandleAppFocusChanged(bool hasFocus) {
    if (!hasFocus) {
        CountSeconds();
    }
}

} // namespace Zelto
