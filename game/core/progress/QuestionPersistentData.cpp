/*
 * Answers questions about lives and letters from the stored fields, and announces changes of the
 * life count.
 */
#include "game/core/progress/QuestionPersistentData.h"

#include <algorithm>
#include <utility>

namespace Zelto {

bool QuestionPersistentData::HaveToRefillLife(std::uint8_t maximum, Engine::DateTime now) const {
    // A full life count needs no refill, however old the date is.
    return !IsFullLife(maximum) && NextLifeRefillDt <= now;
}

int QuestionPersistentData::GetMissingLetterCount() const {
    return static_cast<int>(std::ssize(LettersStatus) - std::ranges::count(LettersStatus, LetterStatus::Found));
}

void QuestionPersistentData::SetLife(std::uint8_t value) {
    // `LifeCount` is already new when the listeners run. The event is raised even for an equal
    // value.
    OnLifeChanged.Raise(std::exchange(LifeCount, value), value);
}

} // namespace Zelto
