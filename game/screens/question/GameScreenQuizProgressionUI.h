#pragma once

#include "framework/online/localization/LocalizeText.h"

namespace Zelto {

class LoadingBar;
class QuestionView;

/// Names the quiz that is being played, and shows how far the player is in it.
class GameScreenQuizProgressionUI : public Engine::Component {
public:
    void UpdateProgressionUI() const;

    Engine::Ref<QuestionView> questionView;
    /// Each takes the level, the completed questions, all questions and the percentage.
    Engine::Ref<Talvek::Localization::LocalizeText> progressionLocalizeText;
    Engine::Ref<Talvek::Localization::LocalizeText> countLocalizeText;
    Engine::Ref<Talvek::Localization::LocalizeText> progressionTooltipLocalizeText;
    Engine::Ref<LoadingBar> progressionBar;

private:
    void OnCreate() override;
};

} // namespace Zelto
