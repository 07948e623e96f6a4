/*
 * Maps the local calendar to an index into the daily questions and maps indexes back to UTC
 * moments, with both directions resting on the same 04:00 start of day.
 */
#include "game/core/daily/DailyQuestionGlobalIndexProvider.h"

namespace Zelto {
namespace {

constexpr std::chrono::hours TargetLocalDayHourToChangeIndex{4};

} // namespace

DailyQuestionGlobalIndexProvider::DailyQuestionGlobalIndexProvider(
    std::shared_ptr<Talvek::Utilities::ITimeProvider> utcTimeProvider, const DailyDataDto& dailyQuestionData)
    : utcTimeProvider(std::move(utcTimeProvider)), dailyQuestionData(dailyQuestionData) {}

int DailyQuestionGlobalIndexProvider::GetCurrentIndex() const {
    if (dailyQuestionData.Questions.empty()) {
        return -1;
    }
    // The floor drops the 4 hours and leaves whole days. Day 20000 with offset 3 and 7 questions
    // gives 20003 % 7 = 4.
    const auto day = std::chrono::floor<std::chrono::days>(LocalStartOfDay() - Engine::DateTime::UnixEpoch());
    return static_cast<int>((std::int64_t{day.count()} + dailyQuestionData.Offset) %
                            std::ssize(dailyQuestionData.Questions));
}

void DailyQuestionGlobalIndexProvider::SetTimeProvider(std::shared_ptr<Talvek::Utilities::ITimeProvider> timeProvider) {
    utcTimeProvider = std::move(timeProvider);
}

Engine::DateTime DailyQuestionGlobalIndexProvider::GetNextChangeDtUTC() const {
    return (LocalStartOfDay() + std::chrono::days(1)).ToUniversalTime();
}

Engine::DateTime DailyQuestionGlobalIndexProvider::GetIndexNearestDtUtcFromNow(int index, int currentIndex) const {
    // With 7 questions and 5 as the current index, index 2 is at distance -3, so it comes in 4
    // days. Distance 0 gives the start of today.
    const int distance = index - (currentIndex < 0 ? GetCurrentIndex() : currentIndex);
    const std::chrono::days wait(distance >= 0 ? distance : distance + std::ssize(dailyQuestionData.Questions));
    // Days are added on the local clock, where 04:00 stays 04:00 across a daylight-saving change.
    return (LocalStartOfDay() + wait).ToUniversalTime();
}

Engine::DateTime DailyQuestionGlobalIndexProvider::LocalStartOfDay() const {
    // At 03:59 on 10 May, going back 4 hours lands on 9 May, so the day is still the one that
    // began on 9 May at 04:00.
    const Engine::DateTime now = utcTimeProvider->Now().ToLocalTime();
    return (now - TargetLocalDayHourToChangeIndex).Date() + TargetLocalDayHourToChangeIndex;
}

} // namespace Zelto
