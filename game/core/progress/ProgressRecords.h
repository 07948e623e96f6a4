#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/base/Record.h"
#include "game/core/progress/QuestionPersistentData.h"

namespace Zelto {

/// The player's progress on one payable or premium quiz.
struct QuizPersistentData {
    int Id = 0;
    bool HasBeenBought = false;
    QuestionSlots Questions;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"Id", &QuizPersistentData::Id},
                          Engine::Field{"HasBeenBought", &QuizPersistentData::HasBeenBought},
                          Engine::Field{"Questions", &QuizPersistentData::Questions}};
    }
};

/// The player's progress on the classic and bonus quizzes of one world.
struct WorldPersistentData {
    std::string Id;
    std::map<int, QuestionSlots> QuestionPersistentsDataByQuizId;

    static constexpr auto Fields() {
        return std::tuple{
            Engine::Field{"Id", &WorldPersistentData::Id},
            Engine::Field{"QuestionPersistentsDataByQuizId", &WorldPersistentData::QuestionPersistentsDataByQuizId}};
    }
};

/// The progress that all worlds share: the payable and premium quizzes, and the id of every completed question.
struct GlobalQuizPersistentData {
    std::map<int, QuizPersistentData> QuizPersistentDataById;
    std::set<int> CompletedQuestionIds;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"QuizPersistentDataById", &GlobalQuizPersistentData::QuizPersistentDataById},
                          Engine::Field{"CompletedQuestionIds", &GlobalQuizPersistentData::CompletedQuestionIds}};
    }
};

} // namespace Zelto
