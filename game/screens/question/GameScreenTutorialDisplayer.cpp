#include "game/screens/question/GameScreenTutorialDisplayer.h"

#include "engine/scene/Time.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "game/core/GameManager.h"
#include "game/screens/answer/QuestionAnswerView.h"
#include "game/screens/question/HintButton.h"
#include "game/screens/question/QuestionView.h"
#include "game/screens/zoom/BiggerImageHandler.h"
#include "game/screens/zoom/QQuestionZoom.h"
#include "game/screens/zoom/QuestionZoom.h"

namespace Zelto {

using Talvek::RemoteConfig::RemoteConfigManager;
using Talvek::Tutorial::TalvekTutorial;

void GameScreenTutorialDisplayer::OnEnable() {
    subscriptions +=
        questionView->OnQuestionDisplayed.Subscribe(this, &GameScreenTutorialDisplayer::ChooseNextTutorial);
    subscriptions += questionView->OnGoodAnswerGiven.Subscribe(this, [this] { nextTutorial = {}; });
    subscriptions += questionAnswerView->OnValueChanged.Subscribe(this, [this] { inactivityTime = 0; });
}

void GameScreenTutorialDisplayer::OnUpdate() {
    if (!nextTutorial) {
        return;
    }
    // Once it has been shown and closed, or done in some other way, the next one waits for its own delay from now.
    if (nextTutorial->IsDone()) {
        ChooseNextTutorial();
        return;
    }
    // Reading a popup or another tutorial, this one too, is not being stuck.
    if (!Talvek::Navigation::PopupView::AllPopups().empty() || !TalvekTutorial::CanShowTutorial()) {
        inactivityTime = 0;
        return;
    }
    inactivityTime += Engine::Time::Delta();
    if (inactivityTime < nextTutorialDelay || !CanShowNextTutorial()) {
        return;
    }
    if (nextTutorial == letterHintTutorial) {
        letterHintTutorial->TargetButton = letterHintButton->Button();
    }
    // One that is refused stays chosen, and is tried again on the next frame.
    nextTutorial->ShowTutorial();
}

void GameScreenTutorialDisplayer::ChooseNextTutorial() {
    inactivityTime = 0;
    nextTutorial = {};
    if (!questionView->IsQuestionOpen()) {
        return;
    }
    const auto& remote = RemoteConfigManager::Instance();
    if (!letterHintTutorial->IsDone()) {
        Plan(letterHintTutorial, "letterHintCheckTutorialDelay", 5);
    } else if (remote.GetValue("isLettersModeInactiveTutorialActive", true) && !lettersModeInactiveTutorial->IsDone()) {
        Plan(lettersModeInactiveTutorial, "LettersModeInactiveTimeBeforeTuto", 6);
    } else if (GameManager::GameConfig().AllowSkipQuestion && remote.GetValue("isSkipQuestionTutorialActive", true) &&
               !skipQuestionTutorial->IsDone() && GameManager::QuestionManager().HasFollowingQuestion()) {
        Plan(skipQuestionTutorial, "skipQuestionInactiveTimeBeforeTuto", 10);
    } else {
        Destroy();
    }
}

void GameScreenTutorialDisplayer::Plan(const Engine::Ref<TalvekTutorial>& tutorial, const std::string& delayKey,
                                       float defaultDelay) {
    nextTutorial = tutorial;
    nextTutorialDelay = RemoteConfigManager::Instance().GetValue(delayKey, defaultDelay);
}

bool GameScreenTutorialDisplayer::CanShowNextTutorial() const {
    if (questionZoom->IsZooming() || biggerImageHandler->IsImageBigger() || zoomOverlay->IsOpen()) {
        return false;
    }
    // Each of them points at something that the keyboard covers.
    return !questionAnswerView->IsKeyboardDisplayed() &&
           (nextTutorial != letterHintTutorial || letterHintButton->Object().IsActiveInHierarchy());
}

} // namespace Zelto
