#pragma once

#include <memory>

#include "engine/base/DateTime.h"
#include "framework/core/providers/TimeProvider.h"
#include "game/core/content/ContentDtos.h"

namespace Zelto {

class IGlobalIndexProvider {
public:
    virtual ~IGlobalIndexProvider() = default;

    /// Negative when there is no question today.
    [[nodiscard]] virtual int GetCurrentIndex() const = 0;
    virtual void SetTimeProvider(std::shared_ptr<Talvek::Utilities::ITimeProvider> timeProvider) = 0;
    [[nodiscard]] virtual Engine::DateTime GetNextChangeDtUTC() const = 0;
    /// When `index` next becomes the current one, or for the current index when it became so. A negative
    /// `currentIndex` stands for today's.
    [[nodiscard]] virtual Engine::DateTime GetIndexNearestDtUtcFromNow(int index, int currentIndex) const = 0;
};

/// Picks the day's question by the calendar, so that every player has the same; a day begins at 04:00 local time.
class DailyQuestionGlobalIndexProvider : public IGlobalIndexProvider {
public:
    DailyQuestionGlobalIndexProvider(std::shared_ptr<Talvek::Utilities::ITimeProvider> utcTimeProvider,
                                     const DailyDataDto& dailyQuestionData);

    [[nodiscard]] int GetCurrentIndex() const override;
    void SetTimeProvider(std::shared_ptr<Talvek::Utilities::ITimeProvider> timeProvider) override;
    [[nodiscard]] Engine::DateTime GetNextChangeDtUTC() const override;
    [[nodiscard]] Engine::DateTime GetIndexNearestDtUtcFromNow(int index, int currentIndex) const override;

private:
    [[nodiscard]] Engine::DateTime LocalStartOfDay() const;

    std::shared_ptr<Talvek::Utilities::ITimeProvider> utcTimeProvider;
    const DailyDataDto& dailyQuestionData;
};

} // namespace Zelto
