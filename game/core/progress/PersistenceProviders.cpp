/*
 * Supplies two kinds of persistence provider, which differ in where a store's text goes: files of
 * the game's own, or the preferences of older versions. Each passes its base class a function that
 * builds the store for an id. Both kinds serialize to JSON and use the same time provider.
 */
#include "game/core/progress/PersistenceProviders.h"

#include "engine/system/storage/Saves.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "framework/core/persistence/SaveOnQuitSingleton.h"
#include "framework/core/persistence/managers/SingleEntryInStorage.h"
#include "framework/core/persistence/storage/FileDataStorage.h"

namespace Zelto {

namespace PersistenceServices = Talvek::Persistence::PersistenceServices;

namespace {

/// Text files whose writes outlast a failing disk.
class ProgressStorage : public Talvek::Persistence::TextDataStorage {
public:
    // Takes over the extension of the shared text storage, so both name their files alike.
    ProgressStorage() : TextDataStorage(PersistenceServices::TextDataStorage().FileExtension()) {}

private:
    void Put(const std::string& key, const std::string& data) override { Engine::Saves::Write(GetFilePath(key), data); }
    void Remove(const std::string& key) override { Engine::Saves::Remove(GetFilePath(key)); }
};

} // namespace

// The function captures the format by value because it is called with an id later, after the
// argument may be gone. A format of "a/{0}/b" and the id "world_3" give "a/world_3/b".
FilePersistenceManagerProvider::FilePersistenceManagerProvider(const std::string& pathFormat, bool saveOnExit)
    : CachingPersistenceProvider([pathFormat, saveOnExit](const std::string& id) {
          // One storage serves all stores of all these providers. Being static, it outlives the
          // call that hands it to a store.
          static ProgressStorage storage;
          return std::make_shared<Talvek::Persistence::SingleEntryInStorage>(
              Engine::Format(pathFormat, {id}), storage, PersistenceServices::JsonTextSerializer(),
              PersistenceServices::ManagedTimeProvider(),
              saveOnExit ? &Talvek::Persistence::SaveOnQuitSingleton::Instance() : nullptr);
      }) {}

// These stores get no save on quit.
ObsoletePreferencesManagerProvider::ObsoletePreferencesManagerProvider(const std::string& pathFormat)
    : CachingPersistenceProvider([pathFormat](const std::string& id) {
          return std::make_shared<Talvek::Persistence::SingleEntryInStorage>(
              Engine::Format(pathFormat, {id}), PersistenceServices::PreferencesDataStorage(),
              PersistenceServices::JsonTextSerializer(), PersistenceServices::ManagedTimeProvider());
      }) {}

} // namespace Zelto
