#pragma once

#include "framework/core/images/ImageLoader.h"
#include "framework/ui/navigation/ScreenData.h"
#include "game/screens/home/list/ProgressionQuizRecapView.h"
#include "game/screens/home/list/TitleQuizRecapView.h"

namespace Zelto {

/// What stands between the player and a quiz.
struct QuizLocks {
    bool isQuizLocked = true;
    bool isWorldLocked = true;
};

/// One cell of the quiz list. A tap opens its quiz, offers it for sale, or says why it is locked.
class QuizRecapView : public Engine::Component {
public:
    /// The list works out the locks, since those of a single quiz take a pass over the whole world.
    void Setup(QuizPtr shownQuiz, QuizLocks quizLocks);
    void ShowQuizScreen();
    void DisplayQuizScreen() const;
    [[nodiscard]] float Height() const { return Transform().Size().y; }

    Engine::Ref<Talvek::Navigation::ScreenData> quizScreenData;
    Engine::Ref<Talvek::Persistence::ImageLoader> preview;
    /// Shown as a picture starts to load; the template hides it again.
    Engine::Ref<Engine::SceneObject> loadingPanel;
    Engine::Ref<TitleQuizRecapView> titleQuizRecapView;
    Engine::Ref<ProgressionQuizRecapView> progressionQuizRecapView;

private:
    void LoadPreview() const;

    QuizPtr quiz;
    QuizLocks locks;
};

} // namespace Zelto
