/*
 * Turns the records of each quiz into raw bytes and compares them with the bytes kept from the
 * last call, so that only a quiz whose bytes differ is spelled out as JSON again. Update first
 * drops the quizzes that the world no longer has, then goes through the rest with one shared
 * buffer.
 */
#include "game/core/progress/WorldDocument.h"

#include <span>
#include <type_traits>

namespace Zelto {
namespace {

template <class T>
void AppendBytes(std::string& snapshot, std::span<const T> values) {
    // Padding would let equal values differ in their bytes, so a type that has any does not
    // compile here.
    static_assert(std::has_unique_object_representations_v<T>);
    snapshot.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
}

template <class T>
void Append(std::string& snapshot, const T& value) {
    AppendBytes(snapshot, std::span<const T>(&value, 1));
}

void Append(std::string& snapshot, const Engine::DateTime& moment) {
    Append(snapshot, moment.Ticks().count());
}

template <class T>
void Append(std::string& snapshot, const std::vector<T>& values) {
    // Without the count, neighbouring lists {1}, {2, 3} and {1, 2}, {3} would give the same bytes.
    Append(snapshot, static_cast<std::uint32_t>(values.size()));
    AppendBytes(snapshot, std::span<const T>(values));
}

void TakeSnapshot(const QuestionSlots& slots, std::string& snapshot) {
    snapshot.clear();
    for (const QuestionPersistentDataPtr& slot : slots) {
        Append(snapshot, slot != nullptr);
        if (slot) {
            Engine::ForEachField<QuestionPersistentData>(
                [&](const auto& field) { Append(snapshot, *slot.*field.member); });
        }
    }
}

} // namespace

void WorldDocument::Update(const WorldPersistentData& world) {
    id = world.Id;
    std::erase_if(quizzesById,
                  [&](const auto& entry) { return !world.QuestionPersistentsDataByQuizId.contains(entry.first); });
    std::string snapshot;
    for (const auto& [quizId, slots] : world.QuestionPersistentsDataByQuizId) {
        TakeSnapshot(slots, snapshot);
        // A quiz without slots gives an empty snapshot, which equals that of a new entry, so its
        // default "[]" stays.
        if (SavedQuiz& saved = quizzesById[quizId]; saved.snapshot != snapshot) {
            saved = {snapshot, Engine::ToJson(slots)};
            saved.json.shrink_to_fit();
        }
    }
}

} // namespace Zelto
