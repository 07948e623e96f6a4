#pragma once

#include "engine/base/Event.h"
#include "framework/core/providers/RandomProvider.h"
#include "framework/core/providers/TimeProvider.h"
#include "game/core/daily/DailyQuestionManager.h"
#include "game/core/questions/QuestionManager.h"
#include "game/core/resources/CountableResourcesManager.h"
#include "game/core/rules/FreeHintGiver.h"
#include "game/core/rules/GameMotor.h"
#include "game/core/rules/UserQualifierManager.h"
#include "game/core/tuning/GameConfig.h"

namespace Zelto {

/// Builds the game's managers over the tuning and the content, owns them, and is how the screens reach them.
class GameManager : public Engine::Tracked {
public:
    /// Replaces the instance. Each manager reads its saved state here. The tracker and the tick provider must outlive
    /// it.
    static void Create(Zelto::GameConfig gameConfig, GameDataDto gameDataDto, DailyDataDto dailyDataDto,
                       Talvek::Tracker::ITrackerManager& tracker, Talvek::Utilities::ITickProvider& tickProvider);
    /// Empty until `Create` has run; the accessors throw until then.
    [[nodiscard]] static Engine::Ref<GameManager> Instance();
    static inline Engine::Event<GameManager&> OnInitialized;

    [[nodiscard]] static Zelto::GameConfig& GameConfig() { return Instance()->gameConfig; }
    [[nodiscard]] static Zelto::QuestionManager& QuestionManager() { return Instance()->questionManager; }
    [[nodiscard]] static Zelto::DailyQuestionManager& DailyQuestionManager() {
        return Instance()->dailyQuestionManager;
    }
    [[nodiscard]] static Zelto::CountableResourcesManager& CountableResourcesManager() {
        return Instance()->countableResourcesManager;
    }
    [[nodiscard]] static GameMotor& Motor() { return Instance()->gameMotor; }
    [[nodiscard]] static Talvek::Utilities::IManagedTimeProvider& TimeProvider() { return Instance()->timeProvider; }
    [[nodiscard]] static Talvek::Utilities::IRandomProvider& RandomProvider() { return Instance()->randomProvider; }

    /// For `Create` alone.
    GameManager(Zelto::GameConfig config, GameDataDto gameData, DailyDataDto dailyData,
                Talvek::Tracker::ITrackerManager& tracker, Talvek::Utilities::ITickProvider& tickProvider);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

private:
    // In the order of building: each may refer to those above it.
    Zelto::GameConfig gameConfig;
    GameDataDto gameDataDto;
    DailyDataDto dailyDataDto;
    Talvek::Utilities::ManagedTimeProvider timeProvider;
    Talvek::Utilities::RandomProvider randomProvider;
    WorldFactory worldFactory;
    Zelto::QuestionManager questionManager;
    DailyQuestionGlobalIndexProvider dailyIndexProvider;
    Zelto::DailyQuestionManager dailyQuestionManager;
    Zelto::CountableResourcesManager countableResourcesManager;
    UserQualifierManager userQualifierManager;
    FreeHintGiver freeHintGiver;
    AnswerCheckerManager answerChecker;
    GameMotor gameMotor;
};

} // namespace Zelto
