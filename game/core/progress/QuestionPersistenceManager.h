/*
 * Declares the single access point to the stored progress of worlds and shared quizzes. Callers
 * get a record, change it in place and hand it back to the matching save method, as changes are
 * not saved by themselves.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/persistence/IPersistenceProvider.h"
#include "game/core/progress/ProgressRecords.h"

namespace Zelto {

// A forward declaration is enough, because only shared pointers to it are held here.
class WorldDocument;

/// Knows where the progress records are stored, and reads and writes them.
class QuestionPersistenceManager {
public:
    explicit QuestionPersistenceManager(Talvek::Persistence::IPersistenceProvider& persistenceProvider);

    [[nodiscard]] std::shared_ptr<WorldPersistentData> GetWorldPersistentData(const std::string& worldId);
    /// Read once; every call gives the same record.
    [[nodiscard]] std::shared_ptr<GlobalQuizPersistentData> GetGlobalPersistentData();

    void SaveQuestions(const WorldPersistentData& world);
    void SaveGlobal(const std::shared_ptr<GlobalQuizPersistentData>& global);

private:
    [[nodiscard]] static std::shared_ptr<WorldPersistentData> GetWorldDefault(const std::string& worldId);
    [[nodiscard]] static std::shared_ptr<GlobalQuizPersistentData> GetGlobalDefault();

    // Not owned; it must outlive this object.
    Talvek::Persistence::IPersistenceProvider& persistenceProvider;
    // Null until `GetGlobalPersistentData` is first called.
    std::shared_ptr<GlobalQuizPersistentData> globalPersistentData;
    // Filled by the first save of each world, not by reading it.
    std::map<std::string, std::shared_ptr<WorldDocument>> documentsByWorldId;
};

} // namespace Zelto
