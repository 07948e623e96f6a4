/*
 * Declares a popup that is given its quiz first and opens the quiz screen for it on request.
 */
#pragma once

#include <vector>

#include "framework/online/localization/LocalizeText.h"
#include "framework/ui/navigation/ScreenData.h"
#include "game/core/questions/Quiz.h"
#include "game/core/views/BasePopup.h"

namespace Zelto {

/// Announces a quiz that has just opened, and may offer to go there.
class QuizUnlockedPopup : public BasePopup {
public:
    // Must run before `ShowQuizUnlocked`, which hands on the quiz stored here.
    void SetupQuizUnlocked(QuizPtr quiz);
    void ShowQuizUnlocked();

    Engine::Ref<Talvek::Navigation::ScreenData> quizScreenData;
    Engine::Ref<Talvek::Localization::LocalizeText> content1LocalizeText;
    Engine::Ref<Talvek::Localization::LocalizeText> content2LocalizeText;
    // This list and the next are switched as opposites on entering: one is active while the other
    // is not.
    std::vector<Engine::Ref<Engine::SceneObject>> goUnlockedQuizObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> stayQuizObjects;

private:
    void OnEnter() override;

    QuizPtr quizUnlocked;
};

} // namespace Zelto
