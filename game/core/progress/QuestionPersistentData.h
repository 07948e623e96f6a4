#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Record.h"

namespace Zelto {

/// What the player knows of one letter slot. The values are bits so that a mask can ask for several; a slot holds one.
enum class LetterStatus : std::uint8_t { NotSet = 0, Neutral = 1, Almost = 2, Found = 4, Wrong = 8 };

/// The player's progress on one question.
struct QuestionPersistentData {
    [[nodiscard]] bool HaveToRefillLife(std::uint8_t maximum, Engine::DateTime now) const;
    [[nodiscard]] bool IsFullLife(std::uint8_t maximum) const { return LifeCount >= maximum; }
    [[nodiscard]] int GetMissingLetterCount() const;
    void SetLife(std::uint8_t value);

    std::uint8_t LifeCount = 0;
    std::uint8_t LetterHintUsedCount = 0;
    bool IsLettersModeActivated = true;
    bool IsCompleted = false;
    int UserRating = 0;
    Engine::DateTime NextLifeRefillDt;
    /// One for each of `Question::Letters`, spaces included.
    std::vector<LetterStatus> LettersStatus;
    std::vector<char16_t> WrongLetters;

    /// The old count, then the new one.
    Engine::Event<std::uint8_t, std::uint8_t> OnLifeChanged;

    static constexpr auto Fields() {
        using Self = QuestionPersistentData;
        return std::tuple{Engine::Field{"LifeCount", &Self::LifeCount},
                          Engine::Field{"LetterHintUsedCount", &Self::LetterHintUsedCount},
                          Engine::Field{"IsLettersModeActivated", &Self::IsLettersModeActivated},
                          Engine::Field{"IsCompleted", &Self::IsCompleted},
                          Engine::Field{"NextLifeRefillDt", &Self::NextLifeRefillDt},
                          Engine::Field{"LettersStatus", &Self::LettersStatus},
                          Engine::Field{"WrongLetters", &Self::WrongLetters},
                          Engine::Field{"UserRating", &Self::UserRating}};
    }
};

using QuestionPersistentDataPtr = std::shared_ptr<QuestionPersistentData>;

/// One slot for each question of a quiz. A slot is null until its question is first shown.
using QuestionSlots = std::vector<QuestionPersistentDataPtr>;

} // namespace Zelto
