#pragma once

#include <optional>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/ui/effects/Transition.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/online/localization/LocalizeText.h"
#include "game/core/questions/QuestionWithData.h"

namespace Zelto {

class QuizProgressionBar;
class SmileyRatingComponent;
class Thumb;

/// Shows the answer of a completed question and what it earned, and asks for a rating. It serves for one showing.
class QuestionRewardPanel : public Engine::Component {
public:
    /// `onHidden` is called as the panel starts to leave.
    void Show(QuestionWithDataPtr question, const std::optional<CountableResourceTuple>& earned, bool justCompleted,
              Engine::Action onHidden);
    /// Only the first call counts.
    void Hide();
    void OnClickContinue() { Hide(); }
    void CheckQuestionRatePopup() { Hide(); }
    void OnQuestionRateWithSmiley(int /*rating*/) { Hide(); }
    void MultiplyReward();
    /// Takes the whole panel away, and not just this component.
    void Destroy(); // NOLINT(bugprone-derived-method-shadowing-base-method)

    void ShowProgression();
    void SetBarTargetProgression();
    /// Puts the rating widget, with its continue button, in place of the offer to multiply.
    void ShowContinueButton();
    [[nodiscard]] static int GetRewardFactor(const QuestionWithData& question);
    [[nodiscard]] static bool ShouldUseSmileyRatingPanel();

    static inline Engine::Event<> OnHide;
    static inline const Engine::Lifetime::Enrolment freshEvents{[] { OnHide.Clear(); }};
    Engine::Event<> OnClosed;

    Engine::Ref<Engine::Transition> transition;
    std::vector<Engine::Ref<Engine::SceneObject>> noRewardHidenGOs;
    std::vector<Engine::Ref<Engine::Transition>> noRewardTransitions;
    Engine::Ref<Engine::Label> finalAnswerTMP;

    Engine::Ref<Engine::SceneObject> rewardPanelGO;
    Engine::Ref<Engine::Label> rewardTMP;
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::Transition> rewardTransition;

    Engine::Ref<QuizProgressionBar> quizProgressionBar;
    Engine::Ref<Engine::Label> quizTitleText;
    Engine::Ref<Engine::Transition> loadingBarTransition;
    float delayBeforeShowingLoadingBar = 2;

    Engine::Ref<Engine::SceneObject> completedQuestionContinueButton;
    Engine::Ref<Engine::SceneObject> thumbsPanel;
    Engine::Ref<Thumb> thumbUp;
    Engine::Ref<Thumb> thumbDown;
    Engine::Ref<SmileyRatingComponent> smileyRatingComponent;
    Engine::Ref<Engine::SceneObject> withFactorContinueButton;
    Engine::Ref<Engine::SceneObject> multiplyRewardButton;
    Engine::Ref<Talvek::Localization::LocalizeText> multiplyRewardLocalizeText;

private:
    enum class Choice { Continue, Multiply, Rate };

    void Offer(Choice choice);
    void ShowReward(const CountableResourceTuple& earned);
    void ShowAmount(int amount);
    void HandleAdEnded(bool wasSeen);
    void ReportRating();
    [[nodiscard]] Engine::ValueMap TakeSmileyRating() const;
    [[nodiscard]] Engine::ValueMap ReadThumbs() const;

    QuestionWithDataPtr questionWithData;
    Engine::Action callback;
    CountableResourceTuple reward;
    int rewardAdFactor = 1;
    bool playerJustCompletedQuestion = false;
    bool canMultiplyReward = false;
    bool isHidden = false;
};

} // namespace Zelto
