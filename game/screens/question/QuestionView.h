#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/TouchShield.h"
#include "engine/ui/text/Label.h"
#include "framework/core/images/ImageLoader.h"
#include "framework/ui/navigation/PopupView.h"
#include "framework/ui/navigation/ScreenData.h"
#include "game/screens/answer/IKeyboardInteractionAllower.h"
#include "game/screens/question/RewardChain.h"

namespace Zelto {

class CountableResourceDisplayer;
class QuestionAnswerView;
class QuestionRewardPanel;
class ShareButton;
class StarCounterDisplayer;

using QuestionWithDataEvent = Engine::Event<const QuestionWithDataPtr&>;

/// Shows the motor's question, hands it the player's answers, and leads from a right one to the next question.
class QuestionView : public Engine::Component, public IKeyboardInteractionAllower {
public:
    /// Does nothing when the motor's question is the one on screen.
    void DisplayQuestion(bool hasAdAlreadyBeenHandledAndQuestionTracked, bool checkAd);
    /// Null before the first display.
    [[nodiscard]] const QuestionWithDataPtr& QuestionWithData() const { return questionWithData; }
    /// Whether the question on screen is still waiting for its answer.
    [[nodiscard]] bool IsQuestionOpen() const;

    /// Both open the no-life popup when they refuse.
    bool CanInteractWithKeyboard() override { return CanInteractWithKeyboard(false); }
    bool CanInteractWithKeyboard(bool cameFromHint);
    static void ShowNoLifePopup();

    void HandleAnswerSubmited(const std::string& givenAnswer, bool isCash, bool cameFromHint);
    void ShowQuestionRewardPanel(const AnswerResult& result, bool playerJustCompletedQuestion);

    /// Asks for a rating first, when questions are rated with smileys.
    void SkipQuestion();
    void GoFollowingQuestionBySkipping(bool ascending, int rating, bool isFirstRating);

    void LockCoinsCoutner();
    void UnlockCoinsCounter();
    void UnlockStarsCounter();
    void ActivateStarCounters() { LetStarCountersShow(true); }
    void DeactivateStarCounters() { LetStarCountersShow(false); }

    /// With the time that the answer took.
    static inline Engine::Event<const QuestionWithDataPtr&, Engine::TimeSpan> OnGoodAnswer;
    static inline const Engine::Lifetime::Enrolment freshEvents{[] { OnGoodAnswer.Clear(); }};
    QuestionWithDataEvent OnQuestionDisplayed;
    Engine::Event<> OnGoodAnswerGiven;
    Engine::Event<> OnWrongAnswerGiven;

    Zelto::Question Question;

    /// The result with which the rating popup confirms a skip.
    Talvek::Navigation::PopupResultRef yes;
    Engine::Ref<Talvek::Navigation::ScreenData> quizCompletedScreenData;
    Engine::Ref<Engine::Label> questionLabelTMP;
    Engine::Ref<Talvek::Persistence::ImageLoader> questionImageLoader;
    Engine::Ref<QuestionAnswerView> questionAnswerView;
    Engine::Ref<ShareButton> shareButton;
    Engine::Template questionRewardPanelTemplate;
    Engine::Ref<Engine::SceneObject> questionRewardPanelContainer;
    /// Keeps a question that came by itself out of reach for a moment once it has come.
    Engine::Ref<Engine::TouchShield> arrivalShield;
    Engine::Template wellDoneAnimTemplate;
    Engine::Ref<Engine::SceneObject> wellDoneAnimParent;
    Engine::Ref<CountableResourceDisplayer> coinsCoutableResourceDisplayer;
    std::vector<Engine::Ref<CountableResourceDisplayer>> starsCoutableResourceDisplayers;
    float delayToUnlockCoinsCounter = 1;
    float delayToUnlockStarsCounter = 1;
    float delayShowRewardPanel = 1;

private:
    struct Submission {
        QuestionWithDataPtr question;
        bool isCash = false;
        Engine::TimeSpan answerTime{};
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { DisplayQuestion(true, true); }
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

    void InitializeInterfaces();
    void GuardArrival();
    void DisplayLabel();
    Engine::Routine RevealLabel(int length, int charactersPerSecond);
    void RefreshHints();

    static void DeliverResult(const Submission& submission, const AnswerResult& result);
    void HandleResult(const Submission& submission, const AnswerResult& result);
    void HandleGoodAnswer(const AnswerResult& result, Engine::TimeSpan answerTime);
    void HandleWrongAnswer();
    void SubmitWaitingRow();
    Engine::Routine ShowRewardAfterDelay(AnswerResult result);
    void GoOn(const AnswerResult& result);
    void HandleQuizCompleted();
    void SkipWithRating(int rating);

    void LockCounters();
    void UnlockCounters();
    void LetStarCountersShow(bool canBeShown);

    /// A check may outlast the screen that asked for it, so its result goes to whichever is showing by then.
    static inline Engine::Ref<QuestionView> showing;
    static inline const Engine::Lifetime::Enrolment freshShowing{[] { showing = {}; }};

    Engine::Ref<GameMotor> gameMotor;
    QuestionWithDataPtr questionWithData;
    std::vector<Engine::Ref<StarCounterDisplayer>> starCounterDisplayers;
    /// The slots were filled while the motor was still checking a typed answer.
    bool isRowWaiting = false;
    RewardChain rewardChain;
    Engine::Ref<QuestionRewardPanel> rewardPanel;
    Engine::RoutineHandle questionLabelReveal;
    Engine::Subscriptions subscriptions;

    Engine::DateTime questionStartDate;
    std::optional<Engine::DateTime> onApplicationFocusOffDt;
    Engine::TimeSpan applicationFocusOffToOnTs{};
};

} // namespace Zelto
