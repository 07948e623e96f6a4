/*
 * Detects a player who has seen all the questions open to them and sends one tracking event. Two
 * stored indexes carry the state from one check to the next: how far the unbroken run of fully
 * visited quizzes reaches, and which quiz was last reported. A check resumes from the first index
 * instead of starting over.
 */
#include "game/screens/home/UserStuckChecker.h"

#include <utility>

#include "engine/system/storage/Preferences.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "game/core/GameManager.h"

namespace Zelto {
namespace {

namespace Preferences = Engine::Preferences;

constexpr const char* LastFullyVisitedKey = "playerPrefsLastFullyVisitedQuizIndex";
constexpr const char* LastStuckKey = "playerPrefsLastStuckQuizIndex";

void ReportStuckAt(const Quiz& quiz) {
    const auto quizCount = std::ssize(GameManager::QuestionManager().CurrentWorld()->Quizzes);
    Talvek::Utilities::TalvekTracker::Instance().TrackEvent("user_stuck",
                                                            {{"quizId", std::to_string(quiz.Id)},
                                                             {"quizIndex", std::to_string(quiz.Index)},
                                                             {"quizLevel", std::to_string(quiz.Level)},
                                                             {"maxQuizIndex", std::to_string(quizCount - 1)}});
    Preferences::SetInt(LastStuckKey, quiz.Index);
}

} // namespace

void UserStuckChecker::CheckUserStuck() {
    // The flag goes up before any work, so a first call that finds nothing to report uses up the
    // check too.
    if (std::exchange(hasChecked, true)) {
        return;
    }
    auto& questions = GameManager::QuestionManager();
    const QuizPtr furthest = questions.GetLastClassicUnlockedQuiz();
    // The default of -1 stands for no fully visited quiz, which makes the loop begin at quiz 0.
    int visited = Preferences::GetInt(LastFullyVisitedKey, -1);
    if (!furthest || Preferences::GetInt(LastStuckKey, -1) == furthest->Index || visited >= furthest->Index) {
        return;
    }
    // With 2 stored and the furthest quiz at 4, this tries 3 and then 4. If 4 still has unseen
    // questions, 3 is saved and nothing is reported.
    while (visited < furthest->Index && questions.HaveCurrentWorldClassicQuizBeenFullyVisited(visited + 1)) {
        Preferences::SetInt(LastFullyVisitedKey, ++visited);
    }
    if (visited == furthest->Index) {
        ReportStuckAt(*furthest);
    }
}

} // namespace Zelto
