/*
 * Chooses the unlock rule by world id, with the neutral rule for any id that is neither the
 * celebrity nor the genius world, and moves it into a new world together with the quizzes.
 */
#include "game/core/questions/WorldFactory.h"

#include "game/core/content/ContentDtos.h"
#include "game/core/questions/WorldUnlockedCheckers.h"

namespace Zelto {

WorldFactory::WorldFactory(Talvek::Persistence::IPersistenceManager& persistenceManager)
    : persistenceManager(persistenceManager) {}

WorldPtr WorldFactory::Create(const std::string& worldId, std::vector<QuizPtr> quizzes) {
    std::unique_ptr<IWorldUnlockedChecker> checker;
    if (worldId == WorldIds::Celeb) {
        checker = std::make_unique<CelebWorldUnlockedChecker>();
    } else if (worldId == WorldIds::Genius) {
        // This rule alone needs the persistence manager, to remember that it has opened.
        checker = std::make_unique<GeniusWorldUnlockedChecker>(persistenceManager);
    } else {
        checker = std::make_unique<NeutralWorldUnlockedChecker>();
    }
    return std::make_shared<World>(worldId, std::move(quizzes), std::move(checker));
}

} // namespace Zelto
