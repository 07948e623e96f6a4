/*
 * Derives a world's stars and quiz unlocks from its quizzes on each call, in play order, because
 * earlier quizzes decide about later ones. The last unlocked quizzes come from the unlock list,
 * which in turn needs the star count; whether the world itself is open is left to its checker.
 */
#include "game/core/questions/World.h"

#include <algorithm>
#include <functional>

namespace Zelto {

bool World::IsUnlocked(QuestionManager& questionManager, const GameConfig& gameConfig) const {
    return WorldUnlockedChecker->IsUnlocked(questionManager, gameConfig);
}

int World::GetStarsCount() const {
    int stars = 0;
    for (const QuizPtr& quiz : Quizzes) {
        // If the first quiz gives 4 stars and the next needs 5, the next adds nothing, even with
        // completed questions.
        if (stars >= quiz->UnlockStarsCount) {
            stars += quiz->GetStarsCount();
        }
    }
    return stars;
}

bool World::HasBeenStarted() const {
    return !Quizzes.empty() && Quizzes.front()->GetProgression().completedCount > 0;
}

QuizPtr World::GetLastClassicQuiz() const {
    const auto found = std::find_if(Quizzes.rbegin(), Quizzes.rend(), std::mem_fn(&Quiz::IsClassic));
    return found == Quizzes.rend() ? nullptr : *found;
}

std::vector<bool> World::GetQuizUnlocks() const {
    const int stars = GetStarsCount();
    bool areEarlierOnesCompleted = true;
    std::vector<bool> unlocks;
    for (const QuizPtr& quiz : Quizzes) {
        if (quiz->IsBonus) {
            // Unless payable or premium, a bonus quiz waits for all the non-bonus quizzes before
            // it, payable ones included.
            unlocks.push_back(quiz->IsPayable() || quiz->IsPremium || areEarlierOnesCompleted);
        } else {
            unlocks.push_back(quiz->IsPayable() ? quiz->HasBeenBought() : stars >= quiz->UnlockStarsCount);
            areEarlierOnesCompleted = areEarlierOnesCompleted && quiz->IsCompleted();
        }
    }
    return unlocks;
}

LastUnlockedQuizzes World::GetLastQuizzesUnlocked() const {
    const std::vector<bool> unlocks = GetQuizUnlocks();
    LastUnlockedQuizzes last;
    for (const QuizPtr& quiz : Quizzes) {
        if (quiz->IsClassic()) {
            // The list goes by position, so a quiz's Index must equal its place in Quizzes.
            if (!unlocks[quiz->Index]) {
                break;
            }
            last.classic = quiz;
        } else if (quiz->IsBonus && unlocks[quiz->Index]) {
            last.bonus = quiz;
        }
    }
    return last;
}

} // namespace Zelto
