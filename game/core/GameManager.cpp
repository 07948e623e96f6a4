#include "game/core/GameManager.h"

#include "framework/core/analytics/TalvekTracker.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "game/core/Services.h"

namespace Zelto {
namespace {

using Talvek::Persistence::PersistenceServices::PreferencesPersistenceManager;

std::unique_ptr<GameManager> owner;
/// Set ahead of `owner`, so that what the constructor's body builds can use the accessors.
Engine::Ref<GameManager> instance;

} // namespace

void GameManager::Create(Zelto::GameConfig gameConfig, GameDataDto gameDataDto, DailyDataDto dailyDataDto,
                         Talvek::Tracker::ITrackerManager& tracker, Talvek::Utilities::ITickProvider& tickProvider) {
    owner.reset();
    owner = std::make_unique<GameManager>(std::move(gameConfig), std::move(gameDataDto), std::move(dailyDataDto),
                                          tracker, tickProvider);
    OnInitialized.Raise(*owner);
}

Engine::Ref<GameManager> GameManager::Instance() {
    return instance;
}

GameManager::GameManager(Zelto::GameConfig config, GameDataDto gameData, DailyDataDto dailyData,
                         Talvek::Tracker::ITrackerManager& tracker, Talvek::Utilities::ITickProvider& tickProvider)
    : gameConfig(std::move(config)),
      gameDataDto(std::move(gameData)),
      dailyDataDto(std::move(dailyData)),
      worldFactory(PreferencesPersistenceManager()),
      questionManager(gameConfig, gameDataDto, Services::FilePersistenceManagerProvider(), timeProvider, worldFactory,
                      Talvek::Utilities::TalvekTracker::Instance()),
      dailyIndexProvider(timeProvider, dailyDataDto),
      dailyQuestionManager(dailyDataDto, Services::FilePersistenceManager_DailyQuestions(), timeProvider,
                           dailyIndexProvider, tickProvider),
      countableResourcesManager(gameConfig, PreferencesPersistenceManager(),
                                Services::ObsoleteFilePersistenceManager_User(), tracker),
      userQualifierManager(gameConfig.UserQualifierConfig, questionManager, tracker, PreferencesPersistenceManager()),
      freeHintGiver(userQualifierManager, gameConfig.FreeHintConfig),
      gameMotor(gameConfig, questionManager, dailyQuestionManager, countableResourcesManager, answerChecker, tracker,
                freeHintGiver) {
    instance = *this;
    userQualifierManager.Init(gameMotor);
}

} // namespace Zelto
