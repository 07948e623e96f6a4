#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "framework/core/analytics/ITrackerManager.h"
#include "framework/core/providers/TimeProvider.h"
#include "game/core/content/ContentDtos.h"
#include "game/core/progress/QuestionPersistenceManager.h"
#include "game/core/questions/QuestionWithData.h"
#include "game/core/questions/WorldFactory.h"
#include "game/core/tuning/Hint.h"

namespace Zelto {

/// The place of a question in its world.
struct QuizData {
    int CurrentQuizIndex = 0;
    int CurrentQuestionIndex = 0;

    bool operator==(const QuizData&) const = default;
};

/// What a quiz pays on the way, and by how much a rewarded video multiplies it.
struct StepReward {
    CountableResourceTuple reward;
    int adFactor = 1;
};

class IQuestionManager {
public:
    virtual ~IQuestionManager() = default;

    [[nodiscard]] virtual QuizPtr GetLastClassicUnlockedQuiz(const std::string& worldId) = 0;
    [[nodiscard]] virtual int GetAllWorldCompletedQuestionCount() const = 0;
};

/// Joins the content with the player's progress, keeps the current question, and saves after every change.
///
/// A world is built when it is first needed. Asking for a world, quiz or question that the content lacks gives null or
/// false, and a world or quiz without questions has no current question.
class QuestionManager : public IQuestionManager {
public:
    /// Keeps a reference to each of its arguments.
    QuestionManager(const GameConfig& gameConfig, const GameDataDto& gameDataDto,
                    Talvek::Persistence::IPersistenceProvider& persistenceProvider,
                    Talvek::Utilities::ITimeProvider& timeProvider, IWorldFactory& worldFactory,
                    Engine::Ref<Talvek::Tracker::ITrackerManager> tracker);

    [[nodiscard]] bool DoesWorldExist(const std::string& worldId) const;
    [[nodiscard]] WorldPtr GetWorld(const std::string& worldId);
    [[nodiscard]] bool IsWorldUnlocked(const std::string& worldId);
    [[nodiscard]] const std::string& CurrentWorldId() const { return currentWorldId; }
    [[nodiscard]] WorldPtr CurrentWorld() const;
    /// Makes the world's first open question the current one, and remembers the world for the next start.
    void ChangeWorldId(const std::string& worldId);

    [[nodiscard]] QuizPtr CurrentQuiz() const;
    [[nodiscard]] QuizPtr GetQuiz(int quizIndex) const;
    [[nodiscard]] QuizPtr GetQuizWithLevel(const std::string& worldId, int level);
    [[nodiscard]] int GetQuizCountInWorld(const std::string& worldId) const;
    [[nodiscard]] std::map<std::string, std::vector<QuizPtr>> GetAllQuizzesByWorldId();
    [[nodiscard]] bool IsQuizUnlocked(const std::string& worldId, int quizIndex);
    [[nodiscard]] bool IsQuizUnlocked(int quizIndex);
    [[nodiscard]] QuizPtr GetLastClassicUnlockedQuiz(const std::string& worldId) override;
    [[nodiscard]] QuizPtr GetLastClassicUnlockedQuiz();
    /// True as well for a quiz that is not classic or not unlocked.
    [[nodiscard]] bool HaveCurrentWorldClassicQuizBeenFullyVisited(int quizIndex);
    /// The reward when the current quiz's count of completed questions stands exactly at a step.
    [[nodiscard]] std::optional<StepReward> HasQuizJustEarnedStepReward() const;
    [[nodiscard]] int GetAllWorldCompletedQuestionCount() const override;

    /// The same place always gives the same object.
    [[nodiscard]] QuestionWithDataPtr GetQuestionWithData(const std::string& worldId, int quizIndex, int questionIndex);
    [[nodiscard]] QuestionWithDataPtr GetCurrentQuestionWithData();
    [[nodiscard]] QuestionWithDataPtr GetNextQuestionWithData();

    /// Whether the current quiz has another question that is not completed.
    [[nodiscard]] bool HasFollowingQuestion() const;
    bool GoFollowingQuestion(bool ascending);
    /// False, with nothing changed, when the content has no such question.
    bool ResumeToQuestion(const std::string& worldId, int quizIndex, int questionIndex);
    /// Gives the current question its record and the lives that are due.
    void RefreshQuestionAtCurrentIndex();
    /// Moves to the quiz's first question that is not completed, or else to its last.
    QuestionWithDataPtr GetFirstUncompletedQuestion(int quizIndex);

    /// These search the current world.
    [[nodiscard]] std::optional<int> TryFindUncompletedQuestionIndex(int quizIndex) const;
    [[nodiscard]] std::optional<QuizData> TryGetFirstUncompletedQuizAndQuestionIndexes(
        const std::function<bool(const Quiz&)>& condition) const;
    /// Takes a bonus quiz only when every other is completed.
    [[nodiscard]] QuizData GetFirstUncompletedQuizAndQuestionIndexes() const;
    /// Where to play on after a quiz: the world's first unfinished quiz that is open to the player and no bonus.
    [[nodiscard]] std::optional<QuizData> TryGetFirstUncompletedQuizAndQuestionIndexesAfterQuizIndex(
        int quizIndex) const;

    /// These change the current question, and save.
    void CompleteQuestion();
    /// False when no letter is left to reveal.
    bool UseHint(Hint hint);
    void UpdateLettersStatusWithAnswer(std::string_view givenAnswer);
    void AddLife(std::uint8_t amount);
    /// False when fewer lives are left.
    bool RemoveLife(std::uint8_t amount);
    void TryRefillLifeOnCurrentQuestion();
    void SaveCurrent();

    void RateQuestion(int rating, const std::string& worldId, int quizIndex, int questionIndex);
    void SetQuizAsBought(const Quiz& quiz);

    Engine::Event<const std::string&> OnWorldChange;

private:
    [[nodiscard]] WorldPtr BuildWorld(const std::string& worldId, const WorldDto& content);
    [[nodiscard]] std::optional<QuizData> GetFollowingQuestionIndexes(bool ascending) const;
    [[nodiscard]] QuestionPersistentDataPtr CurrentRecord();
    void MoveTo(QuizData place);
    void CreateQuestionIfNullAtCurrentIndex();
    void Save(const std::string& worldId, const Quiz& quiz);

    const GameConfig& gameConfig;
    const GameDataDto& gameDataDto;
    Talvek::Utilities::ITimeProvider& timeProvider;
    IWorldFactory& worldFactory;
    Engine::Ref<Talvek::Tracker::ITrackerManager> tracker;
    QuestionPersistenceManager questionPersistenceManager;

    std::shared_ptr<GlobalQuizPersistentData> globalQuizPersistentData;
    std::map<std::string, std::shared_ptr<WorldPersistentData>> worldPersistentDataById;
    std::map<std::string, WorldPtr> worldById;
    /// A question's world, quiz and place in the quiz.
    using QuestionKey = std::tuple<std::string, int, int>;
    struct QuestionKeyHash {
        std::size_t operator()(const QuestionKey& key) const;
    };
    /// A quiz's screen asks for each of its questions, so they are found in constant time.
    std::unordered_map<QuestionKey, QuestionWithDataPtr, QuestionKeyHash> questionWithDataByIds;
    std::string currentWorldId;
    QuizData currentQuizData;
    std::minstd_rand hintRandom;
};

} // namespace Zelto
