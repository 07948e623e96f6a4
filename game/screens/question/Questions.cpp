/*
 * Builds the address of a question's picture and opens a question in a fixed order: tracking
 * first, then the interstitial manager, which gets the showing of the screen as a callback.
 */
#include "game/screens/question/Questions.h"

#include "engine/system/media/Audio.h"
#include "framework/ui/navigation/UIView.h"
#include "game/core/GameManager.h"

namespace Zelto {

std::string PictureUrlOf(const Question& question) {
    return GameManager::GameConfig().QuestionImageUrl + question.ImageName;
}

void OpenQuestion(const QuestionWithData& question, const Engine::Ref<Talvek::Navigation::ScreenData>& screen,
                  Engine::Component& opener) {
    // Keeps its own copy of the screen reference, since it may run after an ad, when the caller's
    // argument is gone.
    const auto open = [screen] {
        Talvek::Navigation::UIView::ShowScreen(screen);
        Engine::Audio::Play("click");
    };
    GameManager::TrackCurrentQuestionDisplay(question);
    GameManager::QuestionInterstitialManager().HandleQuestionToDisplay(question, Engine::Bind(&opener, open));
}

} // namespace Zelto
