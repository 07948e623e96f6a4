#include "game/core/progress/PersistenceProviders.h"

#include "framework/core/persistence/PersistenceServices.h"
#include "framework/core/persistence/managers/SingleEntryInStorage.h"

namespace Zelto {

namespace PersistenceServices = Talvek::Persistence::PersistenceServices;

FilePersistenceManagerProvider::FilePersistenceManagerProvider(const std::string& pathFormat, bool saveOnExit)
    : CachingPersistenceProvider([pathFormat, saveOnExit](const std::string& id) {
          return PersistenceServices::CreateFilePersistenceManager(Engine::Format(pathFormat, {id}), saveOnExit);
      }) {}

ObsoletePreferencesManagerProvider::ObsoletePreferencesManagerProvider(const std::string& pathFormat)
    : CachingPersistenceProvider([pathFormat](const std::string& id) {
          return std::make_shared<Talvek::Persistence::SingleEntryInStorage>(
              Engine::Format(pathFormat, {id}), PersistenceServices::PreferencesDataStorage(),
              PersistenceServices::JsonTextSerializer(), PersistenceServices::ManagedTimeProvider());
      }) {}

} // namespace Zelto
