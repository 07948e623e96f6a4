/*
 * Maps progress records to stores and keys: a store for each world and one for the global record.
 * Reads go through `ReadShared` and fall back to an empty record, which is not written until
 * someone saves it. The global record is kept here and shared, while a world is asked of its store
 * at each call.
 */
#include "game/core/progress/QuestionPersistenceManager.h"

#include "game/core/progress/StoreAccess.h"
#include "game/core/progress/WorldDocument.h"

namespace Zelto {
namespace {

constexpr const char* GlobalStoreId = "game_global_quiz";
constexpr const char* GlobalKey = "__globalQuizPersistenceDataKey__";

std::string WorldStoreId(const std::string& worldId) {
    return fmt::format("world_{}", worldId);
}

std::string WorldKey(const std::string& worldId) {
    return fmt::format("__worldPersistenceDataKeyV2_{}__", worldId);
}

} // namespace

QuestionPersistenceManager::QuestionPersistenceManager(Talvek::Persistence::IPersistenceProvider& persistenceProvider)
    : persistenceProvider(persistenceProvider) {}

std::shared_ptr<WorldPersistentData> QuestionPersistenceManager::GetWorldDefault(const std::string& worldId) {
    return std::make_shared<WorldPersistentData>(WorldPersistentData{.Id = worldId});
}

std::shared_ptr<GlobalQuizPersistentData> QuestionPersistenceManager::GetGlobalDefault() {
    return std::make_shared<GlobalQuizPersistentData>();
}

// While a world has nothing saved, each call makes a new default record, so a caller must hold on
// to the one it changes and pass it to `SaveQuestions`.
std::shared_ptr<WorldPersistentData> QuestionPersistenceManager::GetWorldPersistentData(const std::string& worldId) {
    auto world = ReadShared<WorldPersistentData>(persistenceProvider.GetPersistenceManager(WorldStoreId(worldId)),
                                                 WorldKey(worldId));
    if (!world) {
        return GetWorldDefault(worldId);
    }
    // The id decides where the record is saved, so it is not taken from the file.
    world->Id = worldId;
    return world;
}

std::shared_ptr<GlobalQuizPersistentData> QuestionPersistenceManager::GetGlobalPersistentData() {
    // Kept after the first read, defaults included, so that all callers change the same record.
    if (!globalPersistentData) {
        const auto saved =
            ReadShared<GlobalQuizPersistentData>(persistenceProvider.GetPersistenceManager(GlobalStoreId), GlobalKey);
        globalPersistentData = saved ? saved : GetGlobalDefault();
    }
    return globalPersistentData;
}

// The record's `Id` picks the document, the store and the key, so it must be right before the
// call.
void QuestionPersistenceManager::SaveQuestions(const WorldPersistentData& world) {
    // A reference to the map's slot, so a document made below stays there and is updated by the
    // next save of the same world.
    auto& document = documentsByWorldId[world.Id];
    if (!document) {
        document = std::make_shared<WorldDocument>();
    }
    document->Update(world);
    persistenceProvider.GetPersistenceManager(WorldStoreId(world.Id)).Set(WorldKey(world.Id), document);
}

// Does not replace the record kept here, so pass the one that `GetGlobalPersistentData` gave;
// changes in another would be stored but not seen by later calls.
void QuestionPersistenceManager::SaveGlobal(const std::shared_ptr<GlobalQuizPersistentData>& global) {
    persistenceProvider.GetPersistenceManager(GlobalStoreId).Set(GlobalKey, global);
}

} // namespace Zelto
