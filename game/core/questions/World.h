#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/questions/Quiz.h"

namespace Zelto {

class GameConfig;
class QuestionManager;

/// The rule that says whether the player may enter a world.
class IWorldUnlockedChecker {
public:
    virtual ~IWorldUnlockedChecker() = default;

    [[nodiscard]] virtual bool IsUnlocked(QuestionManager& questionManager, const GameConfig& gameConfig) = 0;
};

/// The furthest quizzes that the player has unlocked in a world; either may be null.
struct LastUnlockedQuizzes {
    QuizPtr classic;
    QuizPtr bonus;
};

/// The quizzes of one world, in play order.
struct World {
    /// Screens ask through `QuestionManager::IsWorldUnlocked`.
    [[nodiscard]] bool IsUnlocked(QuestionManager& questionManager, const GameConfig& gameConfig) const;
    /// A quiz adds its stars only when those before it suffice to unlock it.
    [[nodiscard]] int GetStarsCount() const;
    /// Whether a question of the first quiz is completed.
    [[nodiscard]] bool HasBeenStarted() const;
    [[nodiscard]] QuizPtr GetLastClassicQuiz() const;
    /// Whether each quiz is unlocked, by index, worked out in one pass.
    [[nodiscard]] std::vector<bool> GetQuizUnlocks() const;
    /// Looks no further than the first classic quiz that is locked.
    [[nodiscard]] LastUnlockedQuizzes GetLastQuizzesUnlocked() const;

    std::string Id;
    std::vector<QuizPtr> Quizzes;
    std::unique_ptr<IWorldUnlockedChecker> WorldUnlockedChecker;
};

using WorldPtr = std::shared_ptr<const World>;

} // namespace Zelto
