/*
 * Builds the game's managers in dependency order and publishes them through a single instance.
 * Create passes the configuration and content to the constructor, which wires the managers to one
 * another by reference; the static accessors then reach them through that instance. Question
 * display tracking goes through the same accessors, so it needs a finished instance.
 */
#include "game/core/GameManager.h"

#include "engine/base/Lifetime.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/Services.h"
#include "game/core/actions/UserActionManager.h"
#include "game/core/application/DebugOptions.h"
#include "services/notifications/LocalNotifsManager.h"

namespace Zelto {
namespace {

using Talvek::Persistence::PersistenceServices::PreferencesPersistenceManager;

std::unique_ptr<GameManager> instance;
const Engine::Lifetime::Enrolment fresh([] { instance.reset(); });

} // namespace

void GameManager::Create(Zelto::GameConfig gameConfig, GameDataDto gameDataDto, DailyDataDto dailyDataDto,
                         Engine::Ref<Talvek::Tracker::ITrackerManager> tracker,
                         Engine::Ref<Talvek::Utilities::ITickProvider> tickProvider) {
    // The old managers are gone before the new ones are built. Until the constructor returns,
    // Instance() stays empty, so code run during construction must use the references it is given
    // and not the static accessors.
    instance.reset();
    instance = std::make_unique<GameManager>(std::move(gameConfig), std::move(gameDataDto), std::move(dailyDataDto),
                                             std::move(tracker), std::move(tickProvider));
    // Raised after the assignment, so listeners can already use the accessors.
    OnInitialized.Raise(*instance);
}

Engine::Ref<GameManager> GameManager::Instance() {
    return instance.get();
}

void GameManager::TrackCurrentQuestionDisplay(const QuestionWithData& question) {
    const bool hasInterstitial = QuestionInterstitialManager().ShouldDisplayInterstitial(question);
    // A daily question is reported as not last, whatever the main question list holds.
    const bool isLast = !question.IsDaily && !QuestionManager().HasFollowingQuestion();
    Engine::ValueMap parameters = question.GetEventParams();
    // Replaces a parameter of the same name that the question may have supplied.
    parameters.insert_or_assign("hasInter", hasInterstitial ? "Y" : "N");
    parameters.insert_or_assign("isLast", isLast ? "Y" : "N");
    Talvek::Utilities::TalvekTracker::Instance().TrackEvent("question_display", parameters);
}

// Members are initialised in the order of their declaration in the class, whatever the order here,
// so a manager must be declared below those it takes. The configuration and content parameters are
// moved from at the start; what follows reads the members instead.
GameManager::GameManager(Zelto::GameConfig config, GameDataDto gameData, DailyDataDto dailyData,
                         Engine::Ref<Talvek::Tracker::ITrackerManager> tracker,
                         Engine::Ref<Talvek::Utilities::ITickProvider> tickProvider)
    : gameConfig(std::move(config)),
      gameDataDto(std::move(gameData)),
      dailyDataDto(std::move(dailyData)),
      worldFactory(PreferencesPersistenceManager()),
      questionManager(gameConfig, gameDataDto, Services::FilePersistenceManagerProvider(), *timeProvider, worldFactory,
                      Talvek::Utilities::TalvekTracker::Instance()),
      dailyIndexProvider(timeProvider, dailyDataDto),
      dailyQuestionManager(dailyDataDto, Services::FilePersistenceManager_DailyQuestions(), *timeProvider,
                           dailyIndexProvider, tickProvider),
      countableResourcesManager(gameConfig, PreferencesPersistenceManager(),
                                Services::ObsoleteFilePersistenceManager_User(), tracker),
      questionInterstitialManager(Services::AdService(), *timeProvider, tracker, PreferencesPersistenceManager(),
                                  appFocusEventSender, DebugOptions::Current(), gameConfig),
      userQualifierManager(gameConfig.UserQualifierConfig, questionManager, tracker, PreferencesPersistenceManager()),
      freeHintGiver(userQualifierManager, gameConfig.FreeHintConfig),
      gameMotor(gameConfig, questionManager, dailyQuestionManager, countableResourcesManager, answerChecker, tracker,
                freeHintGiver) {
    // The motor needs the hint giver, which needs the qualifier, so the qualifier is built first
    // and gets the motor here.
    userQualifierManager.Init(gameMotor);
    shopManager.emplace(gameConfig.ShopConfig);
    lastViewedQuestionManager.emplace();
    // Dereferences the last viewed question manager, which must therefore have been emplaced
    // above.
    questionNotificationManager.emplace(
        PreferencesPersistenceManager(), UserActionManager::Instance(), countableResourcesManager, gameMotor,
        randomProvider, Talvek::Notifs::LocalNotifsManager::Instance(), *lastViewedQuestionManager,
        Talvek::Navigation::NavigationManager::Instance(), gameConfig.QuestionNotificationConfig);
    adFormatDecider.emplace(PreferencesPersistenceManager(), randomProvider, gameConfig);
    // Needs the format decider from the line before, as dereferencing an empty optional is
    // undefined.
    rewardedDisplayer.emplace(*adFormatDecider);
}

} // namespace Zelto
