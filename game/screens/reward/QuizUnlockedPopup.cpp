/*
 * Words the popup for the quiz it is given and, on entering, shows one of two groups of objects by
 * a remote setting. The quiz is kept from setup until the player asks to go there, so
 * `SetupQuizUnlocked` has to come before `ShowQuizUnlocked`.
 */
#include "game/screens/reward/QuizUnlockedPopup.h"

#include "engine/system/media/Audio.h"
#include "engine/ui/text/Label.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "game/screens/quiz/QuizScreen.h"

namespace Zelto {

// The quiz is read at once, so it must not be null.
void QuizUnlockedPopup::SetupQuizUnlocked(QuizPtr quiz) {
    quizUnlocked = std::move(quiz);
    if (quizUnlocked->IsBonus) {
        content1LocalizeText->SetKey("quizUnlockedPopup.bonus.content.part1");
        content2LocalizeText->SetKey("quizUnlockedPopup.bonus.content.part2");
        // A title is free text, so it is escaped before it goes into a label; the level below is a
        // number and needs none.
        content2LocalizeText->SetParameter(0, Engine::Label::Escape(quizUnlocked->Title));
    } else {
        content1LocalizeText->SetKey("quizUnlockedPopup.default.content.part1");
        content2LocalizeText->SetKey("quizUnlockedPopup.default.content.part2");
        content2LocalizeText->SetParameter(0, quizUnlocked->Level);
    }
}

void QuizUnlockedPopup::ShowQuizUnlocked() {
    ShowScreen(quizScreenData, QuizScreen::ParametersFor(quizUnlocked));
}

void QuizUnlockedPopup::OnEnter() {
    BasePopup::OnEnter();
    Engine::Audio::Play("quiz-unlocked");

    // The second argument is the value used when the setting is absent, so the popup then offers
    // to go.
    const bool offersToGo =
        Talvek::RemoteConfig::RemoteConfigManager::Instance().GetValue("quizUnlockPopupGoToNewQuiz", true);
    for (const auto& object : goUnlockedQuizObjects) {
        object->SetActive(offersToGo);
    }
    for (const auto& object : stayQuizObjects) {
        object->SetActive(!offersToGo);
    }
}

} // namespace Zelto
