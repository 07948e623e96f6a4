/*
 * Runs the play of a question: arriving on it, checking an answer, paying for it and moving on.
 * CheckAnswerAndCompleteQuestion passes the answer to the checker, and the verdict comes back,
 * perhaps frames later, to ApplyVerdict, which either takes a life or completes the question. The
 * motor's own current question is a daily one or the question manager's, and IsInPlay tells
 * whether an answer still belongs to it. Changes to progress and coins that belong together are
 * made inside one Saves::Batch.
 */
#include "game/core/rules/GameMotor.h"

#include "engine/system/storage/Saves.h"
#include "game/core/Services.h"
#include "game/core/daily/DailyQuestionManager.h"
#include "game/core/questions/QuestionManager.h"
#include "game/core/resources/CountableResourcesManager.h"
#include "game/core/rules/FreeHintGiver.h"
#include "game/core/rules/QuestionAnswerRightTracker.h"
#include "game/core/tuning/GameConfig.h"
#include "platform/Current.h"
#include "platform/ISocialSdk.h"
#include "services/social/FacebookManager.h"

namespace Zelto {
namespace {

using Outcome = AnswerResult::Outcome;

/// The consent answer that the social SDK holds; none before it has started, when it would take nothing.
std::optional<std::uint64_t> SocialConsentTerm() {
    return Platform::Current<Platform::ISocialSdk>().IsInitialized()
               ? std::optional(Services::FacebookManager().ConsentTerm())
               : std::nullopt;
}

/// Like every report, it waits until the answer's change is written, and goes only as it would have at once.
void LogSocialEvent(const std::string& name, std::optional<float> value) {
    Engine::Saves::AfterWrite([name, value, term = SocialConsentTerm()] {
        // The term from the time of the call must still hold after the write: an event queued
        // under term 3 is dropped when the term has become 4, and one queued without a term is
        // never sent.
        if (term && SocialConsentTerm() == term) {
            Platform::Current<Platform::ISocialSdk>().LogAppEvent(name, value);
        }
    });
}

/// `quiz` is the one that the event is about; the id is always that of the quiz being played.
Engine::ValueMap QuizEventParams(const Quiz& quiz, const QuestionWithData& answered) {
    return {{"quizIndex", std::to_string(quiz.Index)},
            {"quizLevel", std::to_string(quiz.Level)},
            {"quizId", std::to_string(answered.Quiz->Id)},
            {"worldId", answered.WorldId}};
}

Engine::ValueMap RefillEventParams(const QuestionWithData& question) {
    return {{"questionId", question.Question.Id}, {"version", question.Question.Version},
            {"quizId", question.Quiz->Id},        {"quizIndex", question.QuizIndex},
            {"quizLevel", question.Quiz->Level},  {"bonus", question.Quiz->BonusDependsQuizId}};
}

/// The event waits there for the player's rating.
void HandToAnswerRightTracker(const Engine::ValueMap& eventParams) {
    if (const auto tracker = QuestionAnswerRightTracker::Instance()) {
        tracker->AddEventParams(eventParams);
        tracker->AddEventParams({{"thumbStatus", ToString(ThumbStatus::None)},
                                 {"thumbStatusNumeric", 0},
                                 {"smileyRatingNumeric", 0},
                                 {"isFirstRating", "N"}});
    }
}

} // namespace

GameMotor::GameMotor(const GameConfig& gameConfig, QuestionManager& questionManager,
                     DailyQuestionManager& dailyQuestionManager, CountableResourcesManager& countableResourcesManager,
                     IAnswerChecker& answerChecker, Engine::Ref<Talvek::Tracker::ITrackerManager> tracker,
                     const FreeHintGiver& freeHintGiver)
    : gameConfig(gameConfig),
      questionManager(questionManager),
      dailyQuestionManager(dailyQuestionManager),
      countableResourcesManager(countableResourcesManager),
      answerChecker(answerChecker),
      tracker(std::move(tracker)),
      freeHintGiver(freeHintGiver) {}

QuestionWithDataPtr GameMotor::ResumeToQuestion(const std::string& worldId, int quizIndex, int questionIndex) {
    // On a refusal the motor stays on the question that it had.
    if (!questionManager.ResumeToQuestion(worldId, quizIndex, questionIndex)) {
        return nullptr;
    }
    ArriveOnCurrentQuestion();
    return currentQuestionWithData;
}

bool GameMotor::GoFollowingQuestion(bool ascending) {
    // The daily test comes first, so that the question manager does not move behind a daily
    // question. CompleteWorldQuestion reads a false from here as the end of the quiz.
    if (IsOnDailyQuestion() || !questionManager.GoFollowingQuestion(ascending)) {
        return false;
    }
    ArriveOnCurrentQuestion();
    return true;
}

void GameMotor::GoDailyQuestion() {
    // Skips ArriveOnCurrentQuestion, so a daily question gets no free hints.
    currentQuestionWithData = dailyQuestionManager.GetCurrentQuestion();
}

bool GameMotor::HasToConsiderLife() const {
    return !IsOnDailyQuestion();
}

bool GameMotor::IsOnDailyQuestion() const {
    return currentQuestionWithData && currentQuestionWithData->IsDaily;
}

void GameMotor::ArriveOnCurrentQuestion() {
    // Must be set before the hints are given: GiveHint refuses while the current question is a
    // daily one, so coming from there with the old value would lose the gift.
    currentQuestionWithData = questionManager.GetCurrentQuestionWithData();
    constexpr HintOptions Gift{.isTakenByUser = false, .playSound = false, .sendEvent = false, .isFree = true};
    for (const auto& [hint, count] : freeHintGiver.HaveToGiveHint(*currentQuestionWithData)) {
        int given = 0;
        // The first refusal ends the gift: with 3 to give and the third refused, the player gets
        // 2.
        while (given < count && GiveHint(hint, Gift)) {
            ++given;
        }
    }
}

bool GameMotor::IsInPlay(const QuestionWithDataPtr& question) const {
    // A change of world moves the question manager without the motor.
    return question && question == currentQuestionWithData &&
           (question->IsDaily || question == questionManager.GetCurrentQuestionWithData());
}

void GameMotor::CheckAnswerAndCompleteQuestion(const GivenAnswer& answer, AnswerCallback callback) {
    // The local pointer is handed to the verdict handler and keeps the question alive, even if the
    // motor moves on meanwhile.
    const QuestionWithDataPtr question = currentQuestionWithData;
    // The set bars a second answer to a question whose first one is still being checked, which
    // could otherwise cost two lives.
    if (!IsInPlay(question) || questionsBeingChecked.contains(question)) {
        callback({.outcome = Outcome::Ignored});
        return;
    }
    // With no life left, an answer that a hint completed still passes.
    if (!question->IsDaily && question->QuestionPersistentData()->LifeCount == 0 && !answer.cameFromHint) {
        callback({.outcome = Outcome::Error, .errorMessage = "NO_LIFE"});
        return;
    }

    const AnswerCheck check{.expectedAnswers = question->Question.Answers,
                            .givenAnswer = answer.text,
                            .isCash = answer.isCash,
                            .precision = question->IsDaily ? gameConfig.CashPrecisionForDailyQuestions
                                                           : gameConfig.CashPrecisionForQuestions,
                            .languageId = gameConfig.LanguageId};
    auto onVerdict = [this, question, answer, callback = std::move(callback)](const AnswerVerdict& verdict) {
        // Released before the callback runs, so that the callback may submit another answer to the
        // same question.
        questionsBeingChecked.erase(question);
        const AnswerResult result = ApplyVerdict(question, answer, verdict);
        callback(result);
        // Raised after the callback, so whoever gave the answer learns the result before the
        // listeners hear of new quizzes. The world id comes from the answered question, as the
        // motor may already stand on another.
        if (!result.unlockedQuizzes.empty()) {
            OnClassicQuizzesUnlocked.Raise(result.unlockedQuizzes, question->WorldId);
        }
    };
    // Must precede the check, because the checker may call back before it returns. The other way
    // round, the erase would come first and the question would stay barred.
    questionsBeingChecked.insert(question);
    answerChecker.CheckAnswer(check, Engine::Bind(this, std::move(onVerdict)));
}

AnswerResult GameMotor::ApplyVerdict(const QuestionWithDataPtr& question, const GivenAnswer& answer,
                                     const AnswerVerdict& verdict) {
    // Asked again because the player may have left during the check. Such a verdict takes no life
    // and pays nothing.
    if (!IsInPlay(question)) {
        return {.outcome = Outcome::Ignored};
    }
    if (!verdict.error.empty()) {
        return {.outcome = Outcome::Error, .errorMessage = verdict.error};
    }
    // Taken before anything changes, so the events describe the question as it stood when it was
    // answered.
    Engine::ValueMap eventParams = question->GetEventParams();
    eventParams["mode"] = answer.isCash ? "cash" : "pad";
    // Progress, coins and any debt are one change, which a kill leaves whole or not at all.
    const Engine::Saves::Batch batch;
    if (!verdict.isCorrect) {
        ApplyWrongAnswer(*question, answer, verdict.expectedAnswer, std::move(eventParams));
        return {.outcome = Outcome::Wrong};
    }
    AnswerResult result = question->IsDaily ? CompleteDailyQuestion(question) : CompleteWorldQuestion(*question);
    HandToAnswerRightTracker(eventParams);
    return result;
}

void GameMotor::ApplyWrongAnswer(const QuestionWithData& question, const GivenAnswer& answer,
                                 const std::string& expectedAnswer, Engine::ValueMap eventParams) {
    if (!question.IsDaily) {
        // Only an answer spelled from the letter pool updates the letters; a typed one leaves them
        // alone.
        if (!answer.isCash && gameConfig.IsMotusActivatedByDefault) {
            questionManager.UpdateLettersStatusWithAnswer(answer.text);
        }
        questionManager.RemoveLife(1);
        Track("lose_life", eventParams);
    }
    // Added after "lose_life" has gone out, so only the later events carry the two answers.
    eventParams["answer"] = answer.text;
    eventParams["expectedAnswer"] = expectedAnswer;
    Track("question_answer_wrong", eventParams);
    LogSocialEvent("question_answer_wrong", 1);
    // Read after RemoveLife, so the event goes with the answer that takes the last life: from 1 to
    // 0, but not from 2 to 1.
    if (!question.IsDaily && question.QuestionPersistentData()->LifeCount == 0) {
        Track("reach_no_life", eventParams);
    }
}

AnswerResult GameMotor::CompleteDailyQuestion(const QuestionWithDataPtr& question) {
    // Read before CompleteQuestion, after which the question would count as completed and the
    // first reward would never be paid.
    const bool isFirstTime = !question->IsQuestionCompleted();
    dailyQuestionManager.CompleteQuestion(question);
    return {.outcome = Outcome::Correct,
            .reward = PayQuestion(isFirstTime, gameConfig.DailyQuestionReward),
            .isQuizCompleted = true};
}

// The order matters here: the unlocked quizzes and the first-time flag are read before the
// question is completed, and the step reward before the move to the next question. `question`
// stays valid through that move, because the verdict handler holds a pointer of its own.
AnswerResult GameMotor::CompleteWorldQuestion(const QuestionWithData& question) {
    const WorldPtr world = questionManager.CurrentWorld();
    const LastUnlockedQuizzes unlockedBefore = world->GetLastQuizzesUnlocked();
    const bool isFirstTime = !question.IsQuestionCompleted();

    questionManager.CompleteQuestion();
    AnswerResult result{.outcome = Outcome::Correct, .reward = PayQuestion(isFirstTime, gameConfig.GoodAnswerReward)};
    if (const auto step = questionManager.HasQuizJustEarnedStepReward(); step && isFirstTime) {
        countableResourcesManager.Add(step->reward);
        result.stepReward = step->reward;
    }
    // This is also what moves the player on, and it may give the free hints of the next question.
    result.isQuizCompleted = !GoFollowingQuestion(true);
    // Answering the last question again ends the quiz once more, but earns no second reward.
    if (result.isQuizCompleted && isFirstTime) {
        result.quizCompletedReward = gameConfig.CompletedQuizReward;
        // Its popup pays it, or the next start does when the game ends before that.
        if (gameConfig.CompletedQuizReward.Amount > 0) {
            countableResourcesManager.Owe(gameConfig.CompletedQuizReward);
        }
    }
    // Compares with the snapshot taken above, so it has to follow CompleteQuestion.
    result.unlockedQuizzes = TrackUnlocksSince(unlockedBefore, *world, question);

    if (result.isQuizCompleted) {
        Track("quiz_completed", QuizEventParams(*question.Quiz, question));
    }
    LogSocialEvent("question_answer_right", 1);
    LogSocialEvent("fb_mobile_level_achieved", std::nullopt);
    if (tracker) {
        tracker->TrackUserProperty(fmt::format("{}_start_count", world->Id), std::to_string(world->GetStarsCount()));
    }
    return result;
}

// The event is raised for a repeated question too, with an empty value. On a first completion the
// coins are added before it, so listeners already see the new amount.
std::optional<CountableResourceTuple> GameMotor::PayQuestion(bool isFirstTime, const CountableResourceTuple& reward) {
    const auto paid = isFirstTime ? std::optional(reward) : std::nullopt;
    if (paid) {
        countableResourcesManager.Add(*paid);
    }
    OnQuestionCompleted.Raise(paid);
    return paid;
}

std::vector<QuizPtr> GameMotor::TrackUnlocksSince(const LastUnlockedQuizzes& before, const World& world,
                                                  const QuestionWithData& question) {
    const LastUnlockedQuizzes now = world.GetLastQuizzesUnlocked();
    std::vector<QuizPtr> unlocked;
    if (before.classic && now.classic) {
        // With the last classic quiz at 3 before and at 5 now, this visits 4 and 5 and skips one
        // that is not classic. It relies on a quiz's Index being its position in `world.Quizzes`.
        for (int index = before.classic->Index + 1; index <= now.classic->Index; ++index) {
            if (const QuizPtr& quiz = world.Quizzes[index]; quiz->IsClassic()) {
                unlocked.push_back(quiz);
                Track("quiz_unlocked", QuizEventParams(*quiz, question));
            }
        }
    }
    // Only the newest bonus quiz is reported, even if several opened at once. Having had none
    // before counts as a change.
    if (now.bonus && (!before.bonus || before.bonus->Index < now.bonus->Index)) {
        unlocked.push_back(now.bonus);
        Track("quiz_unlocked", {{"quizIndex", std::to_string(now.bonus->Index)}});
    }
    return unlocked;
}

bool GameMotor::GiveHint(Hint hint, HintOptions options) {
    // The question manager's current question is some world's, which the daily question must not touch.
    if (IsOnDailyQuestion()) {
        return false;
    }
    const CountableResourceTuple cost = gameConfig.GetHintCost(hint);
    // Opened before UseHint, so that the hint and its payment are written together.
    const Engine::Saves::Batch batch;
    // UseHint stands last because it is the step that changes the question: a hint that the player
    // cannot afford is never applied, and one that is refused is never charged.
    if ((!options.isFree && !countableResourcesManager.CanAfford(cost)) || !questionManager.UseHint(hint)) {
        return false;
    }
    if (!options.isFree) {
        countableResourcesManager.Use(cost);
    }
    if (options.sendEvent && hint == Hint::OneLetter) {
        Track("hint_letter", questionManager.GetCurrentQuestionWithData()->GetEventParams());
    }
    OnHintGiven.Raise({hint, options.isTakenByUser, options.playSound});
    return true;
}

bool GameMotor::RefillLife(bool hasWatchedAd) {
    const QuestionWithDataPtr question = questionManager.GetCurrentQuestionWithData();
    // CanRefillLife is false when there is no question, so `question` can be dereferenced further
    // down. A watched ad replaces the payment, and the coins are then not looked at.
    if (!CanRefillLife() || (!hasWatchedAd && !countableResourcesManager.CanAfford(gameConfig.LifeRefillCost))) {
        return false;
    }
    const Engine::Saves::Batch batch;
    questionManager.AddLife(gameConfig.LifeRefillCount);
    if (!hasWatchedAd) {
        countableResourcesManager.Use(gameConfig.LifeRefillCost);
    }
    Track(hasWatchedAd ? "buy_life_ad" : "buy_life_soft", RefillEventParams(*question));
    return true;
}

bool GameMotor::CanRefillLife() const {
    const QuestionWithDataPtr question = questionManager.GetCurrentQuestionWithData();
    const QuestionPersistentDataPtr record = question ? question->QuestionPersistentData() : nullptr;
    // A refill count of 0 is refused, as the player would pay for nothing. With 3 lives per
    // question, 2 left can be refilled and 3 cannot.
    return record && !IsOnDailyQuestion() && gameConfig.LifeRefillCount > 0 &&
           record->LifeCount < gameConfig.LifeCountPerQuestion;
}

bool GameMotor::BuyQuiz(const Quiz& quiz) {
    // A quiz already owned is a success, without a second payment or event.
    if (quiz.HasBeenBought()) {
        return true;
    }
    if (!countableResourcesManager.CanAfford(quiz.Cost)) {
        return false;
    }
    // The purchase and its payment go into one write, so a kill cannot leave one without the
    // other.
    const Engine::Saves::Batch batch;
    questionManager.SetQuizAsBought(quiz);
    countableResourcesManager.Use(quiz.Cost);
    Track("buy_quiz", {{"id", fmt::format("quiz_{}", quiz.Id)}});
    return true;
}

void GameMotor::RateQuestion(int rating, const std::string& worldId, int quizIndex, int questionIndex) {
    questionManager.RateQuestion(rating, worldId, quizIndex, questionIndex);
}

void GameMotor::Track(const std::string& name, const Engine::ValueMap& parameters) const {
    // Without a tracker the event is dropped, so callers need no check of their own.
    if (tracker) {
        tracker->TrackEvent(name, parameters);
    }
}

} // namespace Zelto
