/*
 * Opens the genius world as soon as the default world's last classic quiz is unlocked, which need
 * not mean completed. The condition is checked on each call until it first holds; after that the
 * flag, which is saved and read back at construction, answers alone.
 */
#include "game/core/questions/WorldUnlockedCheckers.h"

#include "game/core/questions/QuestionManager.h"

namespace Zelto {
namespace {

// Changing this key would lose the unlocks saved under it.
constexpr const char* IsWorldUnlockedPersistenceKey = "genius_world_unlocked_checker.is_world_unlocked";

} // namespace

GeniusWorldUnlockedChecker::GeniusWorldUnlockedChecker(Talvek::Persistence::IPersistenceManager& persistenceManager)
    : persistenceManager(persistenceManager),
      isUnlocked(persistenceManager.GetData(IsWorldUnlockedPersistenceKey, false)) {}

bool GeniusWorldUnlockedChecker::IsUnlocked(QuestionManager& questionManager, const GameConfig& /*gameConfig*/) {
    if (!isUnlocked && questionManager.DoesWorldExist(WorldIds::Genius)) {
        const QuizPtr lastQuiz = questionManager.GetWorld(WorldIds::Default)->GetLastClassicQuiz();
        if (lastQuiz && questionManager.IsQuizUnlocked(WorldIds::Default, lastQuiz->Index)) {
            SetIsUnlocked();
        }
    }
    return isUnlocked;
}

void GeniusWorldUnlockedChecker::SetIsUnlocked() {
    isUnlocked = true;
    persistenceManager.Set(IsWorldUnlockedPersistenceKey, true);
}

} // namespace Zelto
