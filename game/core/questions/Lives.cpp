/*
 * Changes the life count of a record together with its countdown, measured against the one moment
 * given to the constructor. Refill works out what is due and leaves the adding to Add, which has
 * the last word on the countdown when the lives are full.
 */
#include "game/core/questions/Lives.h"

#include <algorithm>

#include "game/core/tuning/GameConfig.h"

namespace Zelto {

using namespace std::chrono_literals;

Lives::Lives(const GameConfig& gameConfig, Engine::DateTime now)
    : maximum(gameConfig.LifeCountPerQuestion),
      period(std::chrono::minutes(gameConfig.MinuteCountToRefillOneLife)),
      now(now) {}

void Lives::Add(QuestionPersistentData& record, std::int64_t amount) const {
    const auto count = static_cast<std::uint8_t>(std::clamp<std::int64_t>(record.LifeCount + amount, 0, maximum));
    if (count == maximum) {
        // A time in the past means that no countdown runs, so the next Remove starts a whole
        // period.
        record.NextLifeRefillDt = now - 10s;
    }
    record.SetLife(count);
}

bool Lives::Remove(QuestionPersistentData& record, std::uint8_t amount) const {
    if (record.LifeCount < amount) {
        return false;
    }
    const auto count = static_cast<std::uint8_t>(record.LifeCount - amount);
    if (count < maximum && record.NextLifeRefillDt <= now) {
        record.NextLifeRefillDt = now + period;
    }
    record.SetLife(count);
    return true;
}

bool Lives::Refill(QuestionPersistentData& record) const {
    if (!record.HaveToRefillLife(maximum, now)) {
        return false;
    }
    // This also keeps a period of zero out of the divisions below.
    if (period <= 0s) {
        Add(record, maximum);
    } else {
        const Engine::TimeSpan overdue = now - record.NextLifeRefillDt;
        // With a period of 30 minutes and 70 overdue, 3 lives are due and the next comes in 20
        // minutes.
        record.NextLifeRefillDt = now + (period - overdue % period);
        Add(record, 1 + overdue / period);
    }
    return true;
}

} // namespace Zelto
