#pragma once

#include <map>
#include <string>
#include <tuple>

#include "game/core/progress/ProgressRecords.h"

namespace Zelto {

/// A `WorldPersistentData` in the form in which it is saved. It keeps the JSON of each quiz from one save to the next,
/// since spelling out thousands of unchanged records would cost several times more than writing them to the disk.
class WorldDocument {
public:
    /// Finds by itself which quizzes have changed, so no caller can forget to say so.
    void Update(const WorldPersistentData& world);

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"Id", &WorldDocument::id},
                          Engine::Field{"QuestionPersistentsDataByQuizId", &WorldDocument::quizzesById}};
    }

private:
    struct SavedQuiz {
        /// The raw bytes of the values that `json` was written from.
        std::string snapshot;
        std::string json = "[]";

        friend void WriteTo(Engine::JsonWriter& writer, const SavedQuiz& quiz) { writer.Raw(quiz.json); }
    };

    std::string id;
    std::map<int, SavedQuiz> quizzesById;
};

} // namespace Zelto
