/*
 * Builds stores by handing a storage, the JSON serializer, one common clock and, where asked, the
 * quit notifier to a manager class. Parts held by Shared are renewed in place, so references to
 * them stay good, while managers held by OnePerRun are dropped and made again on the next request.
 * The Create functions build a new manager at each call, over a storage that it has in common with
 * others of its kind.
 */
#include "framework/core/persistence/PersistenceServices.h"

#include <system_error>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "framework/core/images/Texture2DPersistenceManager.h"
#include "framework/core/persistence/SaveOnQuitSingleton.h"
#include "framework/core/persistence/managers/MultiEntriesInStorage.h"
#include "framework/core/persistence/managers/SingleEntryInStorage.h"
#include "framework/core/persistence/serialization/JsonTextSerializer.h"
#include "framework/core/persistence/serialization/Texture2DSerializer.h"
#include "framework/core/persistence/storage/FileDataStorage.h"
#include "framework/core/persistence/storage/PreferencesDataStorage.h"
#include "framework/core/persistence/storage/RamDataStorage.h"

namespace Talvek::Persistence::PersistenceServices {
namespace {

constexpr std::string_view DocumentExtension = ".json";

// Each T has one instance, whoever asks for it. T must be default-constructible and assignable,
// since renewal assigns a new value to the old object.
template <class T>
T& Shared() {
    static T instance;
    // In place, since the stores refer to it.
    static const Engine::Lifetime::Enrolment fresh([] { instance = T(); });
    return instance;
}

/// Made on first use in each run, so that it reads what this run's data folder holds.
template <auto Create>
std::shared_ptr<IPersistenceManager>& OnePerRun() {
    static std::shared_ptr<IPersistenceManager> manager;
    // This lets go of one reference only. A holder of the shared_ptr keeps the old manager alive,
    // but a plain reference from PreferencesPersistenceManager or RamPersistenceManager must not
    // be kept beyond this point.
    static const Engine::Lifetime::Enrolment fresh([] { manager.reset(); });
    if (!manager) {
        manager = Create();
    }
    return manager;
}

// OnePerRun calls its template argument with no arguments, and default arguments are lost through
// a function pointer, hence this wrapper and the next.
std::shared_ptr<IPersistenceManager> MakePreferences() {
    return CreatePreferencesPersistenceManager();
}

std::shared_ptr<IPersistenceManager> MakeRam() {
    return CreateRamPersistenceManager();
}

// The rest goes to the constructor after the common arguments, as the entry name does for a file
// store. Without saveOnExit the notifier is null and its singleton is not even asked for.
template <class Manager, class... Rest>
std::shared_ptr<IPersistenceManager> CreateManager(const std::string& dataPath, IDataStorage& storage, bool saveOnExit,
                                                   const Rest&... rest) {
    return std::make_shared<Manager>(dataPath, storage, JsonTextSerializer(), ManagedTimeProvider(),
                                     saveOnExit ? &SaveOnQuitSingleton::Instance() : nullptr, rest...);
}

/// The index is written twice for each picture that arrives, and is not worth two waits for the disk.
IDataStorage& ImageIndexStorage() {
    // Separate from TextDataStorage(), so that the Cached setting applies to image indexes and not
    // to other documents.
    static Persistence::TextDataStorage storage(DocumentExtension, Engine::Files::Durability::Cached);
    return storage;
}

/// The downloads can build the index again, so one that the disk refuses to give is set aside rather than held on to.
std::shared_ptr<IPersistenceManager> CreateImageIndex(const std::string& dataPath) {
    try {
        // Only a system_error is handled below. Any other exception goes to the caller, and so
        // does a failure of the second attempt.
        return CreateManager<SingleEntryInStorage>(dataPath, ImageIndexStorage(), false);
    } catch (const std::system_error& error) {
        IDataStorage& storage = ImageIndexStorage();
        // The document has to be out of the way before the second attempt, which uses the same
        // path and storage and would meet it again.
        const std::string aside = storage.MoveAside(SingleEntryInStorage::DocumentKey(dataPath, storage));
        Engine::Log::Warning("PersistenceServices - The image index cannot be read ({}), and is set aside as {}",
                             error.what(), std::filesystem::path(aside).filename().string());
        return CreateManager<SingleEntryInStorage>(dataPath, storage, false);
    }
}

} // namespace

Utilities::ManagedTimeProvider& ManagedTimeProvider() {
    return Shared<Utilities::ManagedTimeProvider>();
}

IDataStorage& BinaryDataStorage() {
    // The type needs its namespace in front, because the function of the same name hides it here.
    return Shared<Persistence::BinaryDataStorage>();
}

IDataStorage& PreferencesDataStorage() {
    return Shared<Persistence::PreferencesDataStorage>();
}

IDataStorage& RamDataStorage() {
    return Shared<Persistence::RamDataStorage>();
}

IDataStorage& TextDataStorage() {
    // Shared cannot make this one, as it passes no constructor arguments. It is therefore not
    // renewed between runs.
    static Persistence::TextDataStorage storage(DocumentExtension);
    return storage;
}

const ISerializer& JsonTextSerializer() {
    return Shared<Persistence::JsonTextSerializer>();
}

const ITexture2DSerializer& Texture2DSerializer() {
    return Shared<Persistence::Texture2DSerializer>();
}

IPersistenceManager& PreferencesPersistenceManager() {
    return *SharedPreferencesPersistenceManager();
}

std::shared_ptr<IPersistenceManager> SharedPreferencesPersistenceManager() {
    return OnePerRun<MakePreferences>();
}

IPersistenceManager& RamPersistenceManager() {
    return *OnePerRun<MakeRam>();
}

std::shared_ptr<IPersistenceManager> CreatePreferencesPersistenceManager(const std::string& dataPath, bool saveOnExit) {
    return CreateManager<MultiEntriesInStorage>(dataPath, PreferencesDataStorage(), saveOnExit);
}

std::shared_ptr<IPersistenceManager> CreateRamPersistenceManager(const std::string& dataPath, bool saveOnExit) {
    return CreateManager<MultiEntriesInStorage>(dataPath, RamDataStorage(), saveOnExit);
}

std::shared_ptr<IPersistenceManager> CreateFilePersistenceManager(const std::string& dataPath, bool saveOnExit,
                                                                  const std::string& entryName) {
    return CreateManager<SingleEntryInStorage>(dataPath, TextDataStorage(), saveOnExit, entryName);
}

std::shared_ptr<ITexture2DPersistenceManager> CreateTexture2DPersistenceManager(const std::string& dataPath,
                                                                                bool useCache) {
    // Both kinds need the index, even the one that records nothing in it, because its data path
    // names the folder of the pictures.
    auto index = CreateImageIndex(dataPath);
    if (useCache) {
        return std::make_shared<Texture2DNoExpirationPersistenceManager>(std::move(index), Texture2DSerializer(),
                                                                         BinaryDataStorage(), ".jpg");
    }
    return std::make_shared<Texture2DPersistenceManager>(std::move(index), Texture2DSerializer(), BinaryDataStorage());
}

} // namespace Talvek::Persistence::PersistenceServices
