#pragma once

#include <memory>
#include <string>

#include "framework/core/persistence/IPersistenceManager.h"
#include "framework/core/providers/TimeProvider.h"

namespace Talvek::Persistence {

class IDataStorage;
class ITexture2DPersistenceManager;
class ITexture2DSerializer;

/// Where the parts of persistence are put together. Each shared part is made on first use and kept until the end of the
/// run.
namespace PersistenceServices {

Utilities::ManagedTimeProvider& ManagedTimeProvider();

IDataStorage& BinaryDataStorage();
IDataStorage& PreferencesDataStorage();
IDataStorage& RamDataStorage();
IDataStorage& TextDataStorage();

const ISerializer& JsonTextSerializer();
const ITexture2DSerializer& Texture2DSerializer();

/// JSON values in the preference store, under their keys as they stand.
IPersistenceManager& PreferencesPersistenceManager();
/// The same manager, for a holder that keeps it.
std::shared_ptr<IPersistenceManager> SharedPreferencesPersistenceManager();
IPersistenceManager& RamPersistenceManager();

std::shared_ptr<IPersistenceManager> CreatePreferencesPersistenceManager(const std::string& dataPath = {},
                                                                         bool saveOnExit = false);
std::shared_ptr<IPersistenceManager> CreateRamPersistenceManager(const std::string& dataPath = {},
                                                                 bool saveOnExit = false);
/// One document below the data folder. Two managers of the same path know nothing of each other.
std::shared_ptr<IPersistenceManager> CreateFilePersistenceManager(const std::string& dataPath = {},
                                                                  bool saveOnExit = true,
                                                                  const std::string& entryName = {});
/// With `useCache` the pictures never expire and have no index.
std::shared_ptr<ITexture2DPersistenceManager> CreateTexture2DPersistenceManager(
    const std::string& dataPath = "talvekPersistence/images_repository", bool useCache = true);

} // namespace PersistenceServices

} // namespace Talvek::Persistence
