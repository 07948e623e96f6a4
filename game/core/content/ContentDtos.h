#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Record.h"

namespace Zelto {

/// The worlds that the rules know by name.
namespace WorldIds {

inline constexpr const char* Default = "default";
inline constexpr const char* Premium = "premium";
inline constexpr const char* Celeb = "celeb";
inline constexpr const char* Genius = "genius";
/// Stands where a world is expected for the daily question, which belongs to none.
inline constexpr const char* Daily = "daily";

} // namespace WorldIds

/// A question as the content writes it. The first answer is the main one.
struct QuestionDto {
    int Id = 0;
    std::string Label;
    std::string ImageFileName;
    std::vector<std::string> Answers;
    int Version = 0;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"Id", &QuestionDto::Id}, Engine::Field{"Label", &QuestionDto::Label},
                          Engine::Field{"ImageFileName", &QuestionDto::ImageFileName},
                          Engine::Field{"Answers", &QuestionDto::Answers},
                          Engine::Field{"Version", &QuestionDto::Version}};
    }
};

/// A quiz as the content writes it, with its questions in play order.
struct QuizDto {
    int Id = 0;
    std::string Title;
    int UnlockStarsCount = 0;
    std::vector<QuestionDto> Questions;
    bool IsPremium = false;
    int Cost = 0;
    bool IsBonus = false;

    [[nodiscard]] bool IsPayable() const { return Cost > 0; }
    [[nodiscard]] bool IsClassic() const { return !IsPayable() && !IsBonus && !IsPremium; }
    /// Whether its progress is in the record that all worlds share, and not in its own world's.
    [[nodiscard]] bool IsSavedGlobally() const { return IsPayable() || IsPremium; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"Id", &QuizDto::Id},
                          Engine::Field{"Title", &QuizDto::Title},
                          Engine::Field{"UnlockStarsCount", &QuizDto::UnlockStarsCount},
                          Engine::Field{"Questions", &QuizDto::Questions},
                          Engine::Field{"IsPremium", &QuizDto::IsPremium},
                          Engine::Field{"Cost", &QuizDto::Cost},
                          Engine::Field{"IsBonus", &QuizDto::IsBonus}};
    }
};

/// A world as the content writes it, with its quizzes in play order.
struct WorldDto {
    std::string Id;
    std::vector<QuizDto> Quizzes;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"Id", &WorldDto::Id}, Engine::Field{"Quizzes", &WorldDto::Quizzes}};
    }
};

/// The document that holds every world.
struct GameDataDto {
    std::map<std::string, WorldDto> WorldById;
    int LanguageId = 1;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"WorldById", &GameDataDto::WorldById},
                          Engine::Field{"LanguageId", &GameDataDto::LanguageId}};
    }
};

/// The document that holds the daily questions in the order of their rotation.
struct DailyDataDto {
    std::vector<QuestionDto> Questions;
    int Offset = 0;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"Questions", &DailyDataDto::Questions},
                          Engine::Field{"Offset", &DailyDataDto::Offset}};
    }
};

} // namespace Zelto
