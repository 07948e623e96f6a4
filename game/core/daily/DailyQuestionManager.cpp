/*
 * Holds the question of the day together with one completion record for each question id, and
 * saves those records when a question is completed. The index provider decides which question is
 * current and when it changes; a tick past that moment computes the next one and raises the change
 * event. The current question and the map share the same record object, so a completion marked on
 * the question is also what gets saved and what later lookups see.
 */
#include "game/core/daily/DailyQuestionManager.h"

#include <algorithm>

namespace Zelto {
namespace {

// Records are both loaded and saved under this key, so changing it would lose the players' daily
// progress.
constexpr const char* PersistenceDataKey = "__dailyManagerPersistenceDataKey__";

// Wraps the question in a quiz of its own, so that code written for quiz questions can take it.
// The record is shared, not copied, which ties the result to the manager's map.
QuestionWithDataPtr MakeDailyQuestion(const QuestionDto& dto, const QuestionPersistentDataPtr& record) {
    auto quiz = std::make_shared<Quiz>();
    quiz->PersistentData = std::make_shared<QuizPersistentData>(QuizPersistentData{.Id = -1, .Questions = {record}});
    // Points at the list inside the quiz record while sharing ownership of the whole record, so
    // the list cannot outlive its owner.
    quiz->QuestionPersistentDatas = {quiz->PersistentData, &quiz->PersistentData->Questions};
    return std::make_shared<QuestionWithData>(QuestionWithData{.Quiz = std::move(quiz),
                                                               .Question = Question::FromQuestionDto(dto),
                                                               .QuizIndex = -1,
                                                               .QuestionIndex = 0,
                                                               .IsDaily = true,
                                                               .WorldId = WorldIds::Daily});
}

} // namespace

DailyQuestionManager::DailyQuestionManager(const DailyDataDto& dailyDataDto,
                                           Talvek::Persistence::IPersistenceManager& persistenceManager,
                                           Talvek::Utilities::ITimeProvider& timeProvider,
                                           IGlobalIndexProvider& globalIndexProvider,
                                           const Engine::Ref<Talvek::Utilities::ITickProvider>& tickProvider)
    : dailyDataDto(dailyDataDto),
      persistenceManager(persistenceManager),
      timeProvider(timeProvider),
      globalIndexProvider(globalIndexProvider),
      questionPersistentDataById(persistenceManager.GetData<decltype(questionPersistentDataById)>(PersistenceDataKey)),
      ticked(tickProvider ? tickProvider->OnTick.Subscribe(this, &DailyQuestionManager::HandleTick)
                          : Engine::Subscription()) {
    // Nobody can have subscribed to OnQuestionChanged yet, so the first question has to be fetched
    // through GetCurrentQuestion.
    ComputeCurrentQuestion();
}

QuestionWithDataPtr DailyQuestionManager::GetCurrentQuestion() {
    if (!currentQuestionWithData) {
        ComputeCurrentQuestion();
    }
    return currentQuestionWithData;
}

void DailyQuestionManager::ComputeCurrentQuestion() {
    currentQuestionIndex = globalIndexProvider.GetCurrentIndex();
    if (currentQuestionIndex < 0) {
        return;
    }
    nextComputeDt = globalIndexProvider.GetNextChangeDtUTC();

    const QuestionDto& dto = dailyDataDto.Questions.at(currentQuestionIndex);
    // A reference into the map, so that filling in a missing record below also stores it there.
    // The new record is not saved until a question is completed.
    QuestionPersistentDataPtr& record = questionPersistentDataById[dto.Id];
    if (!record) {
        record = std::make_shared<QuestionPersistentData>();
        record->IsLettersModeActivated = false;
    }
    currentQuestionWithData = MakeDailyQuestion(dto, record);
    // Raised last, so that listeners already find the new question and the new change time in
    // place.
    OnQuestionChanged.Raise(currentQuestionWithData);
}

void DailyQuestionManager::CompleteQuestion(const QuestionWithDataPtr& question) {
    Engine::Log::Info("DailyQuestionManager - CompleteQuestion");
    // The question must carry a record from this manager's map; otherwise the save below would not
    // include the change.
    question->QuestionPersistentData()->IsCompleted = true;
    persistenceManager.Set(PersistenceDataKey, questionPersistentDataById);
    OnQuestionCompleted.Raise(question);
}

Engine::TimeSpan DailyQuestionManager::GetRemainingTime() const {
    // Falls below zero once the change time has passed, until a tick computes the next question.
    return nextComputeDt - timeProvider.Now();
}

bool DailyQuestionManager::ShouldBeDisplayed() const {
    return !std::ranges::all_of(dailyDataDto.Questions, [this](const QuestionDto& dto) { return IsCompleted(dto); });
}

std::vector<Engine::DateTime> DailyQuestionManager::GetNextUncompletedDailyQuestionDatesUtc(int maxCount) const {
    if (currentQuestionIndex < 0) {
        return {};
    }
    std::vector<Engine::DateTime> dates;
    const auto count = static_cast<int>(dailyDataDto.Questions.size());
    // Goes round the rotation once at most, starting today. With 5 questions, index 3 current,
    // index 4 completed and a maxCount of 2, it returns the start of today for index 3 and the day
    // after tomorrow for index 0.
    for (int distance = 0; distance < count && std::ssize(dates) < maxCount; ++distance) {
        const int index = (currentQuestionIndex + distance) % count;
        if (!IsCompleted(dailyDataDto.Questions[index])) {
            dates.push_back(globalIndexProvider.GetIndexNearestDtUtcFromNow(index, currentQuestionIndex));
        }
    }
    return dates;
}

void DailyQuestionManager::HandleTick() {
    if (timeProvider.Now() > nextComputeDt) {
        ComputeCurrentQuestion();
    }
}

bool DailyQuestionManager::IsCompleted(const QuestionDto& question) const {
    // Looks up with find, so that asking never adds a record. A question without one counts as not
    // completed.
    const auto found = questionPersistentDataById.find(question.Id);
    return found != questionPersistentDataById.end() && found->second && found->second->IsCompleted;
}

} // namespace Zelto
