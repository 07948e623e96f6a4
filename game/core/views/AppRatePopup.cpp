/*
 * Asks for a rating once: a static check weighs the stored flag, two introductions and the number
 * of opened questions, entering the popup sets the flag, and closing it reports the answer.
 */
#include "game/core/views/AppRatePopup.h"

#include "engine/system/storage/Preferences.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "framework/ui/tutorial/TutorialBase.h"
#include "game/core/GameManager.h"
#include "game/core/application/ApplicationManager.h"

namespace Zelto {
namespace {

bool HasBeenIntroduced(const std::string& worldId, std::string_view tutorialKey) {
    return GameManager::QuestionManager().DoesWorldExist(worldId) &&
           Talvek::Tutorial::TutorialBase::IsDone(tutorialKey);
}

void TrackAnswer(const char* status) {
    Talvek::Utilities::TalvekTracker::Instance().TrackEvent("app_rate", {{"status", status}});
}

} // namespace

bool AppRatePopup::HasBeenDisplayed() {
    return Engine::Preferences::GetInt(cacheKey) == 1;
}

bool AppRatePopup::ShouldDisplayPopup() {
    if (HasBeenDisplayed() || !HasBeenIntroduced(WorldIds::Celeb, "celebrity") ||
        !HasBeenIntroduced(WorldIds::Premium, "premium")) {
        return false;
    }
    const int needed =
        Talvek::RemoteConfig::RemoteConfigManager::Instance().GetValue("appRatePopup_minOpenQuestionCount", 5);
    // The count comes from quiz 0 alone, and a null quiz gives false. With the default of 5, 4
    // open questions fail and 5 pass.
    const QuizPtr firstQuiz = GameManager::QuestionManager().GetQuiz(0);
    return firstQuiz && firstQuiz->GetOpenQuestionCount() >= needed;
}

void AppRatePopup::Close(const Talvek::Navigation::PopupResultRef& result) {
    // A repeated call during closing must stop here, or the store page and the event would be
    // triggered twice.
    if (IsClosing()) {
        return;
    }
    if (IsResult(result, "Yes")) {
        ApplicationManager::GotoTheStorePage();
        TrackAnswer("high");
    } else if (IsResult(result, "No")) {
        TrackAnswer("low");
    }
    ClassicPopup::Close(result);
}

void AppRatePopup::OnEnter() {
    // The flag is set on entry, not on an answer, so a popup left without one still counts as
    // displayed.
    Engine::Preferences::SetInt(cacheKey, 1);
    ClassicPopup::OnEnter();
}

} // namespace Zelto
