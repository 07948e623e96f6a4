#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "framework/core/analytics/ITrackerManager.h"
#include "game/core/questions/QuestionWithData.h"
#include "game/core/questions/World.h"
#include "game/core/rules/AnswerCheckerManager.h"
#include "game/core/tuning/Hint.h"

namespace Zelto {

class CountableResourcesManager;
class DailyQuestionManager;
class FreeHintGiver;
class GameConfig;
class QuestionManager;

/// What the player submits.
struct GivenAnswer {
    std::string text;
    /// Typed on the keyboard, and not spelled from the letter pool.
    bool isCash = false;
    /// A hint placed the last letter, which needs no life.
    bool cameFromHint = false;
};

/// What came of an answer.
struct AnswerResult {
    enum class Outcome {
        Correct,
        Wrong,
        /// It could not be checked, for the reason in `errorMessage`; nothing has changed.
        Error,
        /// Another check of the question was still out, or the player has moved on since; nothing has changed.
        Ignored,
    };

    Outcome outcome = Outcome::Ignored;
    std::string errorMessage;
    /// Paid already, and only for a question's first correct answer.
    std::optional<CountableResourceTuple> reward;
    /// Paid already.
    std::optional<CountableResourceTuple> stepReward;
    /// Always true for the daily question.
    bool isQuizCompleted = false;
    /// Not paid by the motor, which keeps it as a debt of the coins manager for `PayOwed`.
    std::optional<CountableResourceTuple> quizCompletedReward;
    /// The classic ones in order, then a bonus one.
    std::vector<QuizPtr> unlockedQuizzes;
};

/// How a hint is asked for; the defaults are those of one that the player buys.
struct HintOptions {
    bool isTakenByUser = true;
    bool playSound = true;
    bool sendEvent = true;
    bool isFree = false;
};

struct GivenHint {
    Hint hint = Hint::OneLetter;
    bool isTakenByUser = false;
    bool playSound = false;
};

class IGameMotor {
public:
    virtual ~IGameMotor() = default;

    /// Null, with nothing changed, when the content has no such question.
    virtual QuestionWithDataPtr ResumeToQuestion(const std::string& worldId, int quizIndex, int questionIndex) = 0;
    /// False when the player cannot pay, when no letter is left to reveal, and on the daily question.
    virtual bool GiveHint(Hint hint, HintOptions options) = 0;
};

class IClassicQuizUnlocker {
public:
    virtual ~IClassicQuizUnlocker() = default;

    /// The quizzes and the id of their world.
    Engine::Event<const std::vector<QuizPtr>&, const std::string&> OnClassicQuizzesUnlocked;
};

/// Applies the rules to the question in play: answers and their rewards, lives, hints and purchases.
class GameMotor : public IGameMotor, public IClassicQuizUnlocker, public Engine::Tracked {
public:
    using AnswerCallback = std::function<void(const AnswerResult&)>;

    /// Keeps a reference to each of its arguments but the tracker, which may go first: nothing is reported then.
    GameMotor(const GameConfig& gameConfig, QuestionManager& questionManager,
              DailyQuestionManager& dailyQuestionManager, CountableResourcesManager& countableResourcesManager,
              IAnswerChecker& answerChecker, Engine::Ref<Talvek::Tracker::ITrackerManager> tracker,
              const FreeHintGiver& freeHintGiver);

    /// Null until a question has been opened.
    [[nodiscard]] QuestionWithDataPtr GetCurrentQuestionWithData() const { return currentQuestionWithData; }
    QuestionWithDataPtr ResumeToQuestion(const std::string& worldId, int quizIndex, int questionIndex) override;
    /// False when the quiz has no other open question, and on the daily question.
    bool GoFollowingQuestion(bool ascending);
    void GoDailyQuestion();
    /// The daily question has no lives.
    [[nodiscard]] bool HasToConsiderLife() const;

    /// Calls back once: at once, or on a later frame when the web service is asked. A correct answer moves on to the
    /// following question first.
    void CheckAnswerAndCompleteQuestion(const GivenAnswer& answer, AnswerCallback callback);
    bool GiveHint(Hint hint, HintOptions options) override;
    /// False, and nothing is taken, when the player cannot pay or the refill would give no life.
    bool RefillLife(bool hasWatchedAd);
    /// Whether a refill would give the current question a life: a tuning may give none, or allow none.
    [[nodiscard]] bool CanRefillLife() const;
    bool BuyQuiz(const Quiz& quiz);
    void RateQuestion(int rating, const std::string& worldId, int quizIndex, int questionIndex);

    /// With the reward, when one was paid.
    Engine::Event<const std::optional<CountableResourceTuple>&> OnQuestionCompleted;
    Engine::Event<const GivenHint&> OnHintGiven;

private:
    [[nodiscard]] bool IsOnDailyQuestion() const;
    [[nodiscard]] bool IsInPlay(const QuestionWithDataPtr& question) const;
    [[nodiscard]] AnswerResult ApplyVerdict(const QuestionWithDataPtr& question, const GivenAnswer& answer,
                                            const AnswerVerdict& verdict);
    void ApplyWrongAnswer(const QuestionWithData& question, const GivenAnswer& answer,
                          const std::string& expectedAnswer, Engine::ValueMap eventParams);
    [[nodiscard]] AnswerResult CompleteDailyQuestion(const QuestionWithDataPtr& question);
    [[nodiscard]] AnswerResult CompleteWorldQuestion(const QuestionWithData& question);
    [[nodiscard]] std::optional<CountableResourceTuple> PayQuestion(bool isFirstTime,
                                                                    const CountableResourceTuple& reward);
    [[nodiscard]] std::vector<QuizPtr> TrackUnlocksSince(const LastUnlockedQuizzes& before, const World& world,
                                                         const QuestionWithData& question);
    void ArriveOnCurrentQuestion();
    void Track(const std::string& name, const Engine::ValueMap& parameters = {}) const;

    const GameConfig& gameConfig;
    QuestionManager& questionManager;
    DailyQuestionManager& dailyQuestionManager;
    CountableResourcesManager& countableResourcesManager;
    IAnswerChecker& answerChecker;
    Engine::Ref<Talvek::Tracker::ITrackerManager> tracker;
    const FreeHintGiver& freeHintGiver;

    QuestionWithDataPtr currentQuestionWithData;
    std::set<QuestionWithDataPtr> questionsBeingChecked;
};

} // namespace Zelto
