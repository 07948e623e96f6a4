#pragma once

#include <map>
#include <vector>

#include "engine/base/Event.h"
#include "framework/core/persistence/IPersistenceManager.h"
#include "framework/core/providers/TickProvider.h"
#include "game/core/daily/DailyQuestionGlobalIndexProvider.h"
#include "game/core/questions/QuestionWithData.h"

namespace Zelto {

/// Keeps the question of the day and the player's records of the daily questions, and moves on when the day does.
class DailyQuestionManager {
public:
    /// Keeps a reference to each of its arguments but the tick provider, which may go first: nothing ticks then.
    DailyQuestionManager(const DailyDataDto& dailyDataDto, Talvek::Persistence::IPersistenceManager& persistenceManager,
                         Talvek::Utilities::ITimeProvider& timeProvider, IGlobalIndexProvider& globalIndexProvider,
                         const Engine::Ref<Talvek::Utilities::ITickProvider>& tickProvider);
    DailyQuestionManager(const DailyQuestionManager&) = delete;
    DailyQuestionManager& operator=(const DailyQuestionManager&) = delete;

    /// Null when the daily content is empty.
    [[nodiscard]] QuestionWithDataPtr GetCurrentQuestion();
    void ComputeCurrentQuestion();
    void CompleteQuestion(const QuestionWithDataPtr& question);

    [[nodiscard]] Engine::DateTime GetNextDailyQuestionDt() const { return nextComputeDt; }
    [[nodiscard]] Engine::TimeSpan GetRemainingTime() const;
    /// Whether any daily question is still to be answered, today's or another day's.
    [[nodiscard]] bool ShouldBeDisplayed() const;
    /// When each of the next questions that are not completed begins, today's first.
    [[nodiscard]] std::vector<Engine::DateTime> GetNextUncompletedDailyQuestionDatesUtc(int maxCount) const;

    /// A release build gives no way to cheat.
    void ResetPersistence_Debug() {}
    void CompleteAll_Debug() {}

    Engine::Event<const QuestionWithDataPtr&> OnQuestionChanged;
    Engine::Event<const QuestionWithDataPtr&> OnQuestionCompleted;

private:
    void HandleTick();
    [[nodiscard]] bool IsCompleted(const QuestionDto& question) const;

    const DailyDataDto& dailyDataDto;
    Talvek::Persistence::IPersistenceManager& persistenceManager;
    Talvek::Utilities::ITimeProvider& timeProvider;
    IGlobalIndexProvider& globalIndexProvider;

    std::map<int, QuestionPersistentDataPtr> questionPersistentDataById;
    int currentQuestionIndex = -1;
    QuestionWithDataPtr currentQuestionWithData;
    Engine::DateTime nextComputeDt;
    Engine::Subscription ticked;
};

} // namespace Zelto
