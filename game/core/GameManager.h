#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"
#include "framework/core/providers/RandomProvider.h"
#include "framework/core/providers/TimeProvider.h"
#include "game/core/daily/DailyQuestionManager.h"
#include "game/core/pacing/QuestionInterstitialManager.h"
#include "game/core/pacing/RewardedDisplayer.h"
#include "game/core/questions/QuestionManager.h"
#include "game/core/reminders/QuestionNotificationManager.h"
#include "game/core/resources/CountableResourcesManager.h"
#include "game/core/rules/FreeHintGiver.h"
#include "game/core/rules/GameMotor.h"
#include "game/core/rules/UserQualifierManager.h"
#include "game/core/shop/ShopManager.h"
#include "game/core/tuning/GameConfig.h"

namespace Zelto {

/// Builds the game's managers over the tuning and the content, owns them, and is how the screens reach them.
class GameManager : public Engine::Tracked {
public:
    /// Replaces the instance. Each manager reads its saved state here; `Services::InitAdsService` must have run. Once
    /// the tracker has gone nothing is reported, and once the tick provider has gone nothing ticks.
    static void Create(Zelto::GameConfig gameConfig, GameDataDto gameDataDto, DailyDataDto dailyDataDto,
                       Engine::Ref<Talvek::Tracker::ITrackerManager> tracker,
                       Engine::Ref<Talvek::Utilities::ITickProvider> tickProvider);
    /// Empty until `Create` has run; the accessors throw until then.
    [[nodiscard]] static Engine::Ref<GameManager> Instance();
    static inline Engine::Event<GameManager&> OnInitialized;
    static inline const Engine::Lifetime::Enrolment freshEvents{[] { OnInitialized.Clear(); }};

    [[nodiscard]] static Zelto::GameConfig& GameConfig() { return Instance()->gameConfig; }
    [[nodiscard]] static Zelto::QuestionManager& QuestionManager() { return Instance()->questionManager; }
    [[nodiscard]] static Zelto::DailyQuestionManager& DailyQuestionManager() {
        return Instance()->dailyQuestionManager;
    }
    [[nodiscard]] static Zelto::CountableResourcesManager& CountableResourcesManager() {
        return Instance()->countableResourcesManager;
    }
    [[nodiscard]] static GameMotor& Motor() { return Instance()->gameMotor; }
    [[nodiscard]] static Talvek::Utilities::IManagedTimeProvider& TimeProvider() { return *Instance()->timeProvider; }
    [[nodiscard]] static Talvek::Utilities::IRandomProvider& RandomProvider() { return Instance()->randomProvider; }
    [[nodiscard]] static Zelto::QuestionInterstitialManager& QuestionInterstitialManager() {
        return Instance()->questionInterstitialManager;
    }
    [[nodiscard]] static Zelto::ShopManager& ShopManager() { return *Instance()->shopManager; }
    [[nodiscard]] static Zelto::AdFormatDecider& AdFormatDecider() { return *Instance()->adFormatDecider; }
    [[nodiscard]] static Zelto::RewardedDisplayer& RewardedDisplayer() { return *Instance()->rewardedDisplayer; }

    /// Reports a question that is about to be displayed; comes before `HandleQuestionToDisplay`.
    static void TrackCurrentQuestionDisplay(const QuestionWithData& question);

    /// For `Create` alone.
    GameManager(Zelto::GameConfig config, GameDataDto gameData, DailyDataDto dailyData,
                Engine::Ref<Talvek::Tracker::ITrackerManager> tracker,
                Engine::Ref<Talvek::Utilities::ITickProvider> tickProvider);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

private:
    // In the order of building: each may refer to those above it.
    Zelto::GameConfig gameConfig;
    GameDataDto gameDataDto;
    DailyDataDto dailyDataDto;
    // Shared with the index provider, which can be given another clock; the managers below refer to it.
    std::shared_ptr<Talvek::Utilities::ManagedTimeProvider> timeProvider =
        std::make_shared<Talvek::Utilities::ManagedTimeProvider>();
    Talvek::Utilities::RandomProvider randomProvider;
    WorldFactory worldFactory;
    Zelto::QuestionManager questionManager;
    DailyQuestionGlobalIndexProvider dailyIndexProvider;
    Zelto::DailyQuestionManager dailyQuestionManager;
    Zelto::CountableResourcesManager countableResourcesManager;
    AppFocusEventSender appFocusEventSender;
    Zelto::QuestionInterstitialManager questionInterstitialManager;
    UserQualifierManager userQualifierManager;
    FreeHintGiver freeHintGiver;
    AnswerCheckerManager answerChecker;
    GameMotor gameMotor;
    // Built in the body, once the qualifier follows the motor.
    std::optional<Zelto::ShopManager> shopManager;
    std::optional<LastViewedQuestionManager> lastViewedQuestionManager;
    std::optional<QuestionNotificationManager> questionNotificationManager;
    std::optional<Zelto::AdFormatDecider> adFormatDecider;
    std::optional<Zelto::RewardedDisplayer> rewardedDisplayer;
};

} // namespace Zelto
