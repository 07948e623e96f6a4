#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/online/localization/LocalizeText.h"
#include "game/core/questions/Quiz.h"
#include "game/screens/widgets/bars/LoadingBar.h"
#include "game/screens/widgets/costs/CostText.h"

namespace Zelto {

/// Shows in a cell how far the player is in its quiz, or what it takes to open it.
class ProgressionQuizRecapView : public Engine::Component {
public:
    void SetQuiz(const Quiz& quiz, bool isLocked) const;

    Engine::Ref<Engine::SceneObject> lockedBackground;
    Engine::Ref<Engine::SceneObject> unlockedBackground;
    Engine::Ref<Engine::SceneObject> lockView;
    Engine::Ref<Engine::SceneObject> quizCompletedIcon;
    Engine::Ref<LoadingBar> progressionBar;
    /// Its material draws the locked look.
    Engine::Ref<Engine::Image> previewImage;

    /// The rest is optional.
    Engine::Ref<Engine::SceneObject> lockedOutline;
    Engine::Ref<Engine::SceneObject> unlockedOutline;
    Engine::Ref<CostText> costText;
    /// Holds the two texts below.
    Engine::Ref<Engine::SceneObject> quizLockWithBackground;
    Engine::Ref<Talvek::Localization::LocalizeText> quizLockText;
    Engine::Ref<Talvek::Localization::LocalizeText> firstQuizLockText;

private:
    void ShowWhatOpens(const Quiz& quiz) const;
    void WashPreview(bool isLocked) const;
};

} // namespace Zelto
