/*
 * Listens to the motor's hints and keeps a saved count of those the player took. After each such
 * hint the count is held against a threshold chosen by the number of completed questions, and the
 * outcome is saved and reported as the user property "isBad".
 */
#include "game/core/rules/UserQualifierManager.h"

#include "engine/base/Saturate.h"
#include "game/core/questions/QuestionManager.h"
#include "game/core/rules/GameMotor.h"

namespace Zelto {
namespace {

constexpr const char* PersistenceKey = "user_qualifier_manager";

} // namespace

UserQualifierManager::UserQualifierManager(const UserQualifierConfig& userQualifierConfig,
                                           const IQuestionManager& questionManager,
                                           Engine::Ref<Talvek::Tracker::ITrackerManager> tracker,
                                           Talvek::Persistence::IPersistenceManager& persistenceManager)
    : userQualifierConfig(userQualifierConfig),
      questionManager(questionManager),
      tracker(std::move(tracker)),
      persistenceManager(persistenceManager),
      persistentData(persistenceManager.GetData<UserQualifierManagerPersistentData>(PersistenceKey)) {}

void UserQualifierManager::Init(GameMotor& motor) {
    hintGiven = motor.OnHintGiven.Subscribe(this, &UserQualifierManager::HandleHintGiven);
}

void UserQualifierManager::HandleHintGiven(const GivenHint& given) {
    if (!given.isTakenByUser) {
        return;
    }
    // Added in 64 bits, since one more than the largest int would overflow.
    persistentData.TakenHint = Engine::Saturate<int>(std::int64_t{persistentData.TakenHint} + 1);
    const int completedCount = questionManager.GetAllWorldCompletedQuestionCount();
    if (const auto threshold = userQualifierConfig.TryGetTakenHintToBeConsideredBad(completedCount)) {
        // Set anew each time, so a higher threshold can clear the mark; with a threshold of 10,
        // the tenth hint sets it.
        persistentData.IsBad = persistentData.TakenHint >= *threshold;
        if (tracker) {
            tracker->TrackUserProperty("isBad", persistentData.IsBad);
        }
    }
    // Saved without a threshold too, so that the count goes on.
    persistenceManager.Set(PersistenceKey, persistentData);
}

} // namespace Zelto
