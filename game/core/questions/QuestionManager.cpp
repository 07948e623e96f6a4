/*
 * Builds worlds and questions on demand and applies the player's actions to the records behind
 * them. GetWorld and GetQuestionWithData each build a thing once and hand out the kept object from
 * then on. currentWorldId and currentQuizData name the place of play, and MoveTo, which sets the
 * latter, at once gives the question its record and any lives that are due. The actions fetch that
 * record through CurrentRecord, change it, partly by the rules of Letters and Lives, and end in a
 * save. Much of this reads the current world, so the constructor has to choose one.
 */
#include "game/core/questions/QuestionManager.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Saturate.h"
#include "engine/system/storage/Preferences.h"
#include "game/core/questions/Letters.h"
#include "game/core/questions/Lives.h"
#include "game/core/questions/QuizBuilder.h"
#include "game/core/tuning/GameConfig.h"

namespace Zelto {
namespace {

constexpr std::string_view LastWorldKey = "__lastWorldLoadedKey__";

// Gives null for a missing world as well as for an index out of range, so GetQuiz, IsQuizUnlocked
// and GetQuestionWithData need no range check of their own for the quiz.
QuizPtr QuizAt(const WorldPtr& world, int quizIndex) {
    return world && quizIndex >= 0 && quizIndex < std::ssize(world->Quizzes) ? world->Quizzes[quizIndex] : nullptr;
}

} // namespace

// Members are initialised in the order of their declaration, so questionPersistenceManager must
// stay declared before globalQuizPersistentData, which is loaded through it.
QuestionManager::QuestionManager(const GameConfig& gameConfig, const GameDataDto& gameDataDto,
                                 Talvek::Persistence::IPersistenceProvider& persistenceProvider,
                                 Talvek::Utilities::ITimeProvider& timeProvider, IWorldFactory& worldFactory,
                                 Engine::Ref<Talvek::Tracker::ITrackerManager> tracker)
    : gameConfig(gameConfig),
      gameDataDto(gameDataDto),
      timeProvider(timeProvider),
      worldFactory(worldFactory),
      tracker(std::move(tracker)),
      questionPersistenceManager(persistenceProvider),
      globalQuizPersistentData(questionPersistenceManager.GetGlobalPersistentData()),
      hintRandom(timeProvider.Now().Ticks().count()) {
    const std::string lastWorldId = Engine::Preferences::GetString(LastWorldKey, WorldIds::Default);
    // A remembered world may be gone from the content, in which case the default takes its place.
    // The default itself must exist, or no world becomes current and CurrentWorld throws.
    ChangeWorldId(DoesWorldExist(lastWorldId) ? lastWorldId : WorldIds::Default);
}

bool QuestionManager::DoesWorldExist(const std::string& worldId) const {
    return gameDataDto.WorldById.contains(worldId);
}

WorldPtr QuestionManager::GetWorld(const std::string& worldId) {
    if (!DoesWorldExist(worldId)) {
        return nullptr;
    }
    if (!worldById.contains(worldId)) {
        worldById.emplace(worldId, BuildWorld(worldId, gameDataDto.WorldById.at(worldId)));
    }
    return worldById.at(worldId);
}

WorldPtr QuestionManager::BuildWorld(const std::string& worldId, const WorldDto& content) {
    // The record is kept under its world's id because Save looks it up there.
    const auto record = worldPersistentDataById[worldId] = questionPersistenceManager.GetWorldPersistentData(worldId);
    return worldFactory.Create(worldId,
                               BuildQuizzes(content, gameConfig.QuizCostResource, record, globalQuizPersistentData));
}

bool QuestionManager::IsWorldUnlocked(const std::string& worldId) {
    const WorldPtr world = GetWorld(worldId);
    return world && world->IsUnlocked(*this, gameConfig);
}

WorldPtr QuestionManager::CurrentWorld() const {
    return worldById.at(currentWorldId);
}

void QuestionManager::ChangeWorldId(const std::string& worldId) {
    // GetWorld does more than test the id: it puts the world into worldById, where CurrentWorld
    // expects to find it.
    if (worldId == currentWorldId || !GetWorld(worldId)) {
        return;
    }
    // This has to come before the search, since the search and GetQuiz both read the current
    // world.
    currentWorldId = worldId;
    QuizData place =
        TryGetFirstUncompletedQuizAndQuestionIndexes([](const Quiz&) { return true; }).value_or(QuizData{});
    // A bonus quiz starts from its first question, even if that one is already completed.
    if (const QuizPtr quiz = GetQuiz(place.CurrentQuizIndex); quiz && quiz->IsBonus) {
        // The search finds nothing in a quiz without questions, so only the fallback to quiz 0 can
        // lead to one. Play then begins in quiz 1, if there is one.
        place.CurrentQuestionIndex = 0;
    } else if (quiz && quiz->GetQuestionsCount() == 0 && GetQuiz(place.CurrentQuizIndex + 1)) {
        ++place.CurrentQuizIndex;
    }
    MoveTo(place);

    Engine::Preferences::SetString(LastWorldKey, currentWorldId);
    // Not being able to remember a world is no reason to keep the player out of it.
    Engine::Log::Guard(Engine::Preferences::Save);
    // Raised last, so that listeners find the new world and its current question in place.
    OnWorldChange.Raise(currentWorldId);
}

QuizPtr QuestionManager::CurrentQuiz() const {
    return GetQuiz(currentQuizData.CurrentQuizIndex);
}

QuizPtr QuestionManager::GetQuiz(int quizIndex) const {
    return QuizAt(CurrentWorld(), quizIndex);
}

QuizPtr QuestionManager::GetQuizWithLevel(const std::string& worldId, int level) {
    const WorldPtr world = GetWorld(worldId);
    if (!world) {
        return nullptr;
    }
    const auto found = std::ranges::find(world->Quizzes, level, &Quiz::Level);
    return found == world->Quizzes.end() ? nullptr : *found;
}

// Counts in the content itself, so that asking does not build the world or load its record.
int QuestionManager::GetQuizCountInWorld(const std::string& worldId) const {
    return DoesWorldExist(worldId) ? static_cast<int>(gameDataDto.WorldById.at(worldId).Quizzes.size()) : 0;
}

// Builds every world that has not been needed so far, and so loads the record of each.
std::map<std::string, std::vector<QuizPtr>> QuestionManager::GetAllQuizzesByWorldId() {
    std::map<std::string, std::vector<QuizPtr>> quizzes;
    for (const std::string& worldId : gameDataDto.WorldById | std::views::keys) {
        quizzes.emplace(worldId, GetWorld(worldId)->Quizzes);
    }
    return quizzes;
}

bool QuestionManager::IsQuizUnlocked(const std::string& worldId, int quizIndex) {
    const WorldPtr world = GetWorld(worldId);
    // The quiz is checked first, which also rules out a null world before it is used.
    return QuizAt(world, quizIndex) && world->GetQuizUnlocks()[quizIndex];
}

bool QuestionManager::IsQuizUnlocked(int quizIndex) {
    return IsQuizUnlocked(currentWorldId, quizIndex);
}

QuizPtr QuestionManager::GetLastClassicUnlockedQuiz(const std::string& worldId) {
    const WorldPtr world = GetWorld(worldId);
    return world ? world->GetLastQuizzesUnlocked().classic : nullptr;
}

QuizPtr QuestionManager::GetLastClassicUnlockedQuiz() {
    return GetLastClassicUnlockedQuiz(currentWorldId);
}

bool QuestionManager::HaveCurrentWorldClassicQuizBeenFullyVisited(int quizIndex) {
    const QuizPtr quiz = GetQuiz(quizIndex);
    // The order matters: an index out of range counts as not unlocked, so the quiz is not null in
    // the tests that follow.
    return !IsQuizUnlocked(quizIndex) || !quiz->IsClassic() ||
           quiz->GetOpenQuestionCount() >= quiz->GetQuestionsCount();
}

std::optional<StepReward> QuestionManager::HasQuizJustEarnedStepReward() const {
    const QuizPtr quiz = CurrentQuiz();
    if (!quiz) {
        return std::nullopt;
    }
    const int completedCount = quiz->GetProgression().completedCount;
    int reached = 0;
    // The steps are added up until they meet the completed count. With steps of 5, 5 and 10
    // questions, 10 completed ones meet the second step and earn the reward for its 5 questions,
    // while 7 meet none. Nothing is recorded here, so asking again at the same count gives the
    // same reward.
    for (const int questionCount : quiz->GetQuestionCountByStepIndex(gameConfig.QuizStepRewardsPositions)) {
        reached += questionCount;
        if (reached == completedCount) {
            return StepReward{gameConfig.QuizStepPerQuestionReward.Times(questionCount),
                              gameConfig.QuizStepRewardsAdFactor};
        }
    }
    return std::nullopt;
}

int QuestionManager::GetAllWorldCompletedQuestionCount() const {
    return static_cast<int>(globalQuizPersistentData->CompletedQuestionIds.size());
}

std::size_t QuestionManager::QuestionKeyHash::operator()(const QuestionKey& key) const {
    const auto& [worldId, quizIndex, questionIndex] = key;
    constexpr std::size_t Mix = 0x9e3779b97f4a7c15;
    std::size_t hash = std::hash<std::string>()(worldId);
    for (const int index : {quizIndex, questionIndex}) {
        // Each index is mixed into the hash so far, which makes their order count: question 2 of
        // quiz 1 and question 1 of quiz 2 should not share a hash as a rule.
        hash ^= std::hash<int>()(index) + Mix + (hash << 6) + (hash >> 2);
    }
    return hash;
}

QuestionWithDataPtr QuestionManager::GetQuestionWithData(const std::string& worldId, int quizIndex, int questionIndex) {
    const QuizPtr quiz = QuizAt(GetWorld(worldId), quizIndex);
    if (!quiz || questionIndex < 0 || questionIndex >= quiz->GetQuestionsCount()) {
        return nullptr;
    }
    // The lookup adds an empty entry when there is none, so it comes after the checks, and a place
    // that does not exist leaves nothing behind.
    QuestionWithDataPtr& question = questionWithDataByIds[{worldId, quizIndex, questionIndex}];
    if (!question) {
        // The content is read with the indexes that were checked against the built world, so a
        // world must keep the order and the question counts of its content.
        const QuestionDto& dto = gameDataDto.WorldById.at(worldId).Quizzes[quizIndex].Questions[questionIndex];
        question = std::make_shared<QuestionWithData>(QuestionWithData{.Quiz = quiz,
                                                                       .Question = Question::FromQuestionDto(dto),
                                                                       .QuizIndex = quizIndex,
                                                                       .QuestionIndex = questionIndex,
                                                                       .WorldId = worldId});
    }
    return question;
}

QuestionWithDataPtr QuestionManager::GetCurrentQuestionWithData() {
    return GetQuestionWithData(currentWorldId, currentQuizData.CurrentQuizIndex, currentQuizData.CurrentQuestionIndex);
}

QuestionWithDataPtr QuestionManager::GetNextQuestionWithData() {
    const auto next = GetFollowingQuestionIndexes(true);
    return next ? GetQuestionWithData(currentWorldId, next->CurrentQuizIndex, next->CurrentQuestionIndex) : nullptr;
}

std::optional<QuizData> QuestionManager::GetFollowingQuestionIndexes(bool ascending) const {
    const QuizPtr quiz = CurrentQuiz();
    const int count = quiz ? quiz->GetQuestionsCount() : 0;
    for (int distance = 1; distance < count; ++distance) {
        // Goes round the quiz once and leaves out the current question. From question 3 of 5,
        // ascending visits 4, 0, 1, 2 and descending 2, 1, 0, 4. Adding count - distance instead
        // of subtracting keeps the remainder from turning negative.
        const int index = (currentQuizData.CurrentQuestionIndex + (ascending ? distance : count - distance)) % count;
        if (!quiz->IsQuestionCompleted(index)) {
            return QuizData{quiz->Index, index};
        }
    }
    return std::nullopt;
}

bool QuestionManager::HasFollowingQuestion() const {
    return GetFollowingQuestionIndexes(true).has_value();
}

bool QuestionManager::GoFollowingQuestion(bool ascending) {
    const auto following = GetFollowingQuestionIndexes(ascending);
    // With nowhere to go, this moves to the current place again, which still hands out lives that
    // have come due.
    MoveTo(following.value_or(currentQuizData));
    return following.has_value();
}

bool QuestionManager::ResumeToQuestion(const std::string& worldId, int quizIndex, int questionIndex) {
    if (!GetQuestionWithData(worldId, quizIndex, questionIndex)) {
        return false;
    }
    // ChangeWorldId picks a question of its own, so the move to the wanted one must follow it.
    // Listeners of OnWorldChange are therefore called while that first pick is still current.
    ChangeWorldId(worldId);
    MoveTo({quizIndex, questionIndex});
    return true;
}

// The one place that sets currentQuizData, so that no move can skip the refresh. The refresh reads
// the new place, which is why it comes second.
void QuestionManager::MoveTo(QuizData place) {
    currentQuizData = place;
    RefreshQuestionAtCurrentIndex();
}

void QuestionManager::RefreshQuestionAtCurrentIndex() {
    // The record must exist before lives can be refilled on it.
    CreateQuestionIfNullAtCurrentIndex();
    TryRefillLifeOnCurrentQuestion();
}

void QuestionManager::CreateQuestionIfNullAtCurrentIndex() {
    const QuestionWithDataPtr question = GetCurrentQuestionWithData();
    // A record that exists is left alone, as it holds the player's progress.
    if (!question || question->QuestionPersistentData()) {
        return;
    }
    Engine::Log::Info("QuestionManager - CreateQuestionIfNullAtCurrentIndex : Create question {}",
                      question->Question.Id);
    auto record = std::make_shared<QuestionPersistentData>();
    record->LifeCount = gameConfig.LifeCountPerQuestion;
    // Marking answers and finding hints look no further than the list of statuses, so it needs one
    // for each letter from the start.
    Letters::FitTo(question->Question.Letters(), *record);
    question->Quiz->QuestionPersistentDatas->at(question->QuestionIndex) = std::move(record);
}

QuestionWithDataPtr QuestionManager::GetFirstUncompletedQuestion(int quizIndex) {
    const QuizPtr quiz = GetQuiz(quizIndex);
    // The fallback below is the last index, count - 1, which needs at least one question.
    if (!quiz || quiz->GetQuestionsCount() == 0) {
        return nullptr;
    }
    MoveTo({quizIndex, TryFindUncompletedQuestionIndex(quizIndex).value_or(quiz->GetQuestionsCount() - 1)});
    return GetCurrentQuestionWithData();
}

std::optional<int> QuestionManager::TryFindUncompletedQuestionIndex(int quizIndex) const {
    const QuizPtr quiz = GetQuiz(quizIndex);
    for (int index = 0; quiz && index < quiz->GetQuestionsCount(); ++index) {
        if (!quiz->IsQuestionCompleted(index)) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<QuizData> QuestionManager::TryGetFirstUncompletedQuizAndQuestionIndexes(
    const std::function<bool(const Quiz&)>& condition) const {
    const WorldPtr world = CurrentWorld();
    for (const QuizPtr& quiz : world->Quizzes) {
        // The quiz is looked up again by its Index, so Index must equal its position in the world.
        // The condition is asked only about quizzes with an open question.
        if (const auto questionIndex = TryFindUncompletedQuestionIndex(quiz->Index);
            questionIndex && condition(*quiz)) {
            return QuizData{quiz->Index, *questionIndex};
        }
    }
    return std::nullopt;
}

QuizData QuestionManager::GetFirstUncompletedQuizAndQuestionIndexes() const {
    if (const auto place = TryGetFirstUncompletedQuizAndQuestionIndexes(std::not_fn(&Quiz::IsBonus))) {
        return *place;
    }
    // When everything is completed, this gives the first question of quiz 0.
    return TryGetFirstUncompletedQuizAndQuestionIndexes(&Quiz::IsBonus).value_or(QuizData{});
}

std::optional<QuizData> QuestionManager::TryGetFirstUncompletedQuizAndQuestionIndexesAfterQuizIndex(
    int /*quizIndex*/) const {
    const std::vector<bool> unlocks = CurrentWorld()->GetQuizUnlocks();
    return TryGetFirstUncompletedQuizAndQuestionIndexes(
        [&](const Quiz& quiz) { return !quiz.IsBonus && unlocks[quiz.Index]; });
}

// A record implies a current question, so callers that have checked the result use
// GetCurrentQuestionWithData without a check of its own.
QuestionPersistentDataPtr QuestionManager::CurrentRecord() {
    const QuestionWithDataPtr question = GetCurrentQuestionWithData();
    return question ? question->QuestionPersistentData() : nullptr;
}

void QuestionManager::CompleteQuestion() {
    Engine::Log::Info("QuestionManager - CompleteQuestion");
    const auto record = CurrentRecord();
    if (!record) {
        return;
    }
    record->IsCompleted = true;
    // The id also goes into the global record, from which the count over all worlds is taken.
    globalQuizPersistentData->CompletedQuestionIds.insert(GetCurrentQuestionWithData()->Question.Id);
    SaveCurrent();

    if (!tracker) {
        return;
    }
    // Read after the insertion above, so the count includes this question.
    const int count = GetAllWorldCompletedQuestionCount();
    tracker->TrackUserProperty("questionCompletedCount", count);
    if (gameConfig.CompletedQuestionCountForTracking.contains(count)) {
        tracker->TrackEvent(fmt::format("question_completed_count_{}", count));
    }
}

bool QuestionManager::UseHint(Hint hint) {
    Engine::Log::Info("QuestionManager - UseHint : {}", ToString(hint));
    const auto record = CurrentRecord();
    // OneLetter is the only hint handled here; for others nothing changes and the result is false.
    if (!record || hint != Hint::OneLetter) {
        return false;
    }
    const auto candidates = Letters::FindHintCandidates(GetCurrentQuestionWithData()->Question.Letters(), *record,
                                                        gameConfig.HintGiveFirstLettersFirst);
    if (candidates.empty()) {
        return false;
    }
    // Both ends of the distribution are included: 3 candidates draw from 0 to 2. An empty list
    // would have no valid range, hence the return above.
    const std::size_t drawn = std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(hintRandom);
    record->LettersStatus[candidates[drawn]] = LetterStatus::Found;
    record->LetterHintUsedCount = Engine::Saturate<std::uint8_t>(record->LetterHintUsedCount + 1);
    SaveCurrent();
    return true;
}

void QuestionManager::UpdateLettersStatusWithAnswer(std::string_view givenAnswer) {
    if (const auto record = CurrentRecord()) {
        // The answer is compared unit by unit in UTF-16, so the given text has to be converted
        // first.
        Letters::Mark(GetCurrentQuestionWithData()->Question.Letters(), Engine::Text::ToUtf16(givenAnswer), *record);
        Engine::Log::Info("QuestionManager - UpdateLettersStatusWithAnswer : {}",
                          Engine::ToJson(record->LettersStatus));
        SaveCurrent();
    }
}

void QuestionManager::AddLife(std::uint8_t amount) {
    if (const auto record = CurrentRecord()) {
        // Lives holds on to the time it is given, so a new one is made for each action.
        Lives(gameConfig, timeProvider.Now()).Add(*record, amount);
        SaveCurrent();
    }
}

bool QuestionManager::RemoveLife(std::uint8_t amount) {
    const auto record = CurrentRecord();
    // Remove changes nothing when it returns false, so there is nothing to save.
    if (!record || !Lives(gameConfig, timeProvider.Now()).Remove(*record, amount)) {
        return false;
    }
    SaveCurrent();
    return true;
}

void QuestionManager::TryRefillLifeOnCurrentQuestion() {
    // Runs at every refresh, and saves only if a refill took place.
    if (const auto record = CurrentRecord(); record && Lives(gameConfig, timeProvider.Now()).Refill(*record)) {
        SaveCurrent();
    }
}

void QuestionManager::RateQuestion(int rating, const std::string& worldId, int quizIndex, int questionIndex) {
    const QuestionWithDataPtr question = GetQuestionWithData(worldId, quizIndex, questionIndex);
    // A question without a record stays unrated, as none is created here.
    if (const auto record = question ? question->QuestionPersistentData() : nullptr) {
        record->UserRating = rating;
        // The rated question may lie outside the current world, so its own world and quiz are
        // saved instead of the current ones.
        Save(worldId, *question->Quiz);
    }
}

void QuestionManager::SetQuizAsBought(const Quiz& quiz) {
    if (quiz.PersistentData) {
        quiz.PersistentData->HasBeenBought = true;
        questionPersistenceManager.SaveGlobal(globalQuizPersistentData);
    }
}

void QuestionManager::SaveCurrent() {
    if (const QuizPtr quiz = CurrentQuiz()) {
        Save(currentWorldId, *quiz);
    }
}

void QuestionManager::Save(const std::string& worldId, const Quiz& quiz) {
    // The global record goes first: should the program end between the two, the next start finds the question among
    // the completed ids and mends the world's record. Nothing could mend the other way round.
    questionPersistenceManager.SaveGlobal(globalQuizPersistentData);
    // A quiz with PersistentData needs no more than the global save. For the others, the world's
    // record is there because BuildWorld stores it before it makes the quizzes.
    if (!quiz.PersistentData) {
        questionPersistenceManager.SaveQuestions(*worldPersistentDataById.at(worldId));
    }
}

} // namespace Zelto
