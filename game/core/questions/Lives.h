#pragma once

#include <cstdint>

#include "game/core/progress/QuestionPersistentData.h"

namespace Zelto {

class GameConfig;

/// The rules of a question's lives at one moment. The countdown is always set before the count, so that whoever hears
/// of the change can show it.
class Lives {
public:
    Lives(const GameConfig& gameConfig, Engine::DateTime now);

    /// Stops at the maximum.
    void Add(QuestionPersistentData& record, std::int64_t amount) const;
    /// False when fewer are left. A countdown that is running keeps its time.
    [[nodiscard]] bool Remove(QuestionPersistentData& record, std::uint8_t amount) const;
    /// Gives back one life for each period that has ended; false when none is due.
    [[nodiscard]] bool Refill(QuestionPersistentData& record) const;

private:
    std::uint8_t maximum;
    Engine::TimeSpan period;
    Engine::DateTime now;
};

} // namespace Zelto
