/*
 * Decides whether a tutorial may show at this moment. CheckCondition is the entry: it turns the
 * condition's kind into one question about tutorial flags, the worlds in the content, quiz
 * progress, remote settings or the popup in front. The helpers ask the managers afresh on every
 * call and keep nothing, so the answer can change from one call to the next.
 */
#include "game/screens/tutorials/TalvekTutorialCondition.h"

#include "framework/online/config/RemoteConfigManager.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/screens/tutorials/TalvekTutorial.h"

namespace Talvek::Tutorial {
namespace {

using RemoteConfig::RemoteConfigManager;
using Zelto::GameManager;
namespace WorldIds = Zelto::WorldIds;

constexpr int SecondQuizIndex = 1;

bool HasWorld(const std::string& worldId) {
    return GameManager::QuestionManager().DoesWorldExist(worldId);
}

bool IsInDefaultWorld() {
    return GameManager::QuestionManager().CurrentWorldId() == WorldIds::Default;
}

// A missing world or one without a classic quiz counts as not reached. With the fallback of 5, a
// last quiz of level 5 passes and one of level 4 does not.
bool ReachesGeniusLevel() {
    const Zelto::WorldPtr world = GameManager::QuestionManager().GetWorld(WorldIds::Default);
    const Zelto::QuizPtr last = world ? world->GetLastClassicQuiz() : nullptr;
    return last &&
           last->Level >= RemoteConfigManager::Instance().GetValue("defaultWorldUnlockedLevelToDisplayGeniusTuto", 5);
}

// Holds only between the unlocking of the quiz and its completion; a quiz that cannot be found is
// not waiting.
bool IsSecondQuizWaiting() {
    auto& questions = GameManager::QuestionManager();
    const Zelto::QuizPtr quiz = questions.GetQuiz(SecondQuizIndex);
    return quiz && questions.IsQuizUnlocked(SecondQuizIndex) && !quiz->IsCompleted();
}

} // namespace

bool TalvekTutorialCondition::CheckCondition() const {
    using enum TalvekTutoCondition;
    switch (condition) {
    case TutorialIsDone:
        return TalvekTutorial::DoneFlag(value) == 1;
    case TutorialIsNotDone:
        // Both kinds compare with an exact number, so a flag other than 0 or 1 would satisfy
        // neither.
        return TalvekTutorial::DoneFlag(value) == 0;
    case HasNeverCompletedQuestion:
        // The world is looked at only after its id has matched.
        return IsInDefaultWorld() && !GameManager::QuestionManager().CurrentWorld()->HasBeenStarted();
    case IsPremiumAvailable:
        return HasWorld(WorldIds::Premium);
    case IsCelebrityAvailable:
        return HasWorld(WorldIds::Celeb);
    case IsGeniusAvailable:
        return HasWorld(WorldIds::Genius);
    case IsTutorialPremiumOk:
        return !HasWorld(WorldIds::Premium) || TalvekTutorial::IsDone(TalvekTutorial::PremiumTutorialId);
    case IsTutorialCelebOk:
        return !HasWorld(WorldIds::Celeb) || TalvekTutorial::IsDone(TalvekTutorial::CelebrityTutorialId);
    case IsTutorialGeniusOk:
        return !HasWorld(WorldIds::Genius) || TalvekTutorial::IsDone(TalvekTutorial::GeniusTutorialId);
    case GeniusTutorialDelay:
        return ReachesGeniusLevel();
    case CanDisplayLevel2:
        return IsInDefaultWorld() && IsSecondQuizWaiting() &&
               RemoteConfigManager::Instance().GetValue("IsTutorialLevel2Enabled", true);
    // The one kind that leaves the switch, to be answered by the popup check below it.
    case NoPopupDisplayed:
        break;
    }
    return !Navigation::NavigationManager::GetForegroundedPopup();
}

} // namespace Talvek::Tutorial
