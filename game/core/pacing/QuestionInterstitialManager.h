#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "framework/core/analytics/ITrackerManager.h"
#include "framework/core/persistence/IPersistenceManager.h"
#include "framework/core/providers/TimeProvider.h"
#include "game/core/pacing/AppFocusEventSender.h"
#include "game/core/pacing/IAdDisabler.h"
#include "game/core/questions/QuestionWithData.h"
#include "services/ads/IAdService.h"

namespace Zelto {

class GameConfig;

/// The gate that every question passes before it is displayed.
class IQuestionInterstitialManager {
public:
    virtual ~IQuestionInterstitialManager() = default;

    /// Shows an interstitial when one is due and calls back once it has closed; else counts the question and calls back
    /// at once.
    virtual void HandleQuestionToDisplay(const QuestionWithData& questionWithData, Engine::Action callback) = 0;
    /// Leaves at least that much time and that many questions before the next interstitial.
    virtual void SkipNextDisplays(Engine::TimeSpan skipTime, int skipCount) = 0;
    [[nodiscard]] virtual bool ShouldDisplayInterstitial(const QuestionWithData& questionWithData) = 0;
    /// Both go below zero once they are overdue.
    [[nodiscard]] virtual double GetSecondsLeftBeforeAd() = 0;
    [[nodiscard]] virtual int GetQuestionCountBeforeAd() const = 0;
    /// A completed question is replayed without ads, and does not count.
    [[nodiscard]] virtual bool ShouldDisplayInterstitialBasedOnContext(
        const QuestionWithData& questionWithData) const = 0;
};

/// Spaces the interstitials by the questions and the seconds since the last one, both of which outlast a restart.
class QuestionInterstitialManager final : public IQuestionInterstitialManager, public Engine::Tracked {
public:
    /// Keeps a reference to each of its arguments, and takes over the counters of older versions.
    QuestionInterstitialManager(Talvek::SimpleAds::IAdService& adService,
                                const Talvek::Utilities::ITimeProvider& timeProvider,
                                Engine::Ref<Talvek::Tracker::ITrackerManager> tracker,
                                Talvek::Persistence::IPersistenceManager& persistenceManager,
                                IAppFocusEventSender& appFocusEventSender, const IAdDisabler& adDisabler,
                                const GameConfig& gameConfig);

    void HandleQuestionToDisplay(const QuestionWithData& questionWithData, Engine::Action callback) override;
    void SkipNextDisplays(Engine::TimeSpan skipTime, int skipCount) override;
    /// `SkipNextDisplays` by what the remote configuration grants for a watched rewarded ad.
    void SkipNextDisplaysAfterRewarded();
    [[nodiscard]] bool ShouldDisplayInterstitial(const QuestionWithData& questionWithData) override;
    [[nodiscard]] double GetSecondsLeftBeforeAd() override;
    [[nodiscard]] int GetQuestionCountBeforeAd() const override;
    [[nodiscard]] bool ShouldDisplayInterstitialBasedOnContext(const QuestionWithData& questionWithData) const override;

private:
    [[nodiscard]] bool ShouldDisplayInterstitialBasedOnData();
    [[nodiscard]] bool HasUserWatchedAd() const;
    [[nodiscard]] int GetQuestionCountBetweenInterstitials() const;
    /// Stores the time since the last call, and gives the seconds without an ad.
    double CountSeconds();
    void RestartCounters();
    void HandleAppFocusChanged(bool hasFocus);

    const GameConfig& gameConfig;
    Talvek::SimpleAds::IAdService& adService;
    const Talvek::Utilities::ITimeProvider& timeProvider;
    Engine::Ref<Talvek::Tracker::ITrackerManager> tracker;
    Talvek::Persistence::IPersistenceManager& persistenceManager;
    const IAdDisabler& adDisabler;
    std::optional<Engine::DateTime> previousSecondCountCheckingDate;
};

} // namespace Zelto
