/*
 * Keeps each picture as one file in the folder of an index, named by its key and an extension. The
 * expiring manager writes the file and then an index entry, and later goes by that entry to judge
 * the age and find the path. The one without expiry saves and reads by a path worked out from the
 * key and its fixed extension. Clearing is common to both: files go by name, then the index is
 * rebuilt from the kept entries that are still valid.
 */
#include "framework/core/images/Texture2DPersistenceManager.h"

#include <vector>

#include <fmt/format.h>

#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "framework/core/images/ImageConstantes.h"
#include "framework/core/persistence/serialization/Texture2DSerializer.h"
#include "framework/core/persistence/storage/IDataStorage.h"

namespace Talvek::Persistence {
namespace {

std::string_view ExtensionOf(std::string_view contentType) {
    for (const auto& [type, extension] : ImageConstantes::ImageExtensionByContentType) {
        if (type == contentType) {
            return extension;
        }
    }
    return ".png";
}

/// Each file is named after its key, whatever follows the first dot.
void RemoveFilesBut(const std::filesystem::path& folder, const std::set<std::string>& kept) {
    std::error_code ignored;
    // The paths are gathered before anything is deleted, since the standard leaves open whether a
    // running directory_iterator sees changes to its folder.
    std::vector<std::filesystem::path> others;
    for (std::filesystem::directory_iterator file(folder, ignored), end; file != end; file.increment(ignored)) {
        const std::string name = file->path().filename().string();
        // For abc.jpg the part compared is abc, so a key matches only if it has no dot itself. A
        // name without a dot is compared whole.
        if (!kept.contains(name.substr(0, name.find('.')))) {
            others.push_back(file->path());
        }
    }
    for (const std::filesystem::path& other : others) {
        std::filesystem::remove_all(other, ignored);
    }
}

} // namespace

// The serializer and the storage are held by reference and must outlive the manager. The index
// must not be null, as FilePathOf takes the folder from it.
AbstractTexture2DPersistenceManager::AbstractTexture2DPersistenceManager(std::shared_ptr<IPersistenceManager> index,
                                                                         const ITexture2DSerializer& serializer,
                                                                         IDataStorage& storage)
    : index(std::move(index)), serializer(serializer), storage(storage) {}

std::string AbstractTexture2DPersistenceManager::FilePathOf(std::string_view key, std::string_view extension) const {
    return fmt::format("{}/{}{}", index->DataPath(), key, extension);
}

void AbstractTexture2DPersistenceManager::WriteFile(const std::string& filePath, const Engine::Texture& texture,
                                                    std::string_view contentType) const {
    storage.Write(filePath, serializer.Serialize(texture, contentType));
}

void AbstractTexture2DPersistenceManager::ClearAllBut(const std::set<std::string>& kept) {
    // The files go first, so that the disk has room for the index of what is kept. They share the index's folder.
    if (const auto folder = Engine::Files::Inside(Engine::Folders::Data(), index->DataPath())) {
        RemoveFilesBut(*folder, kept);
    }
    struct Entry {
        std::string key;
        std::optional<Engine::TimeSpan> countdown;
        SpriteData value;
    };
    std::vector<Entry> entries;
    for (const std::string& key : kept) {
        // A kept key that has no entry, or an expired one, is not carried over.
        if (index->IsCacheValid(key)) {
            // Set takes a duration and not a moment, so the time left is what is carried over: an
            // entry made for 10 days that is 7 days old gets 3 more. An empty countdown stays
            // without expiry.
            entries.push_back({key, index->GetCacheCountdown(key), index->GetData<SpriteData>(key)});
        }
    }
    index->ClearAll();
    for (Entry& entry : entries) {
        // The false puts off the save, so that the index is written once after the loop.
        index->Set(entry.key, std::move(entry.value), entry.countdown, false);
    }
    if (!entries.empty()) {
        index->SaveAll();
    }
}

Engine::TexturePtr AbstractTexture2DPersistenceManager::ReadFile(const std::string& filePath) const {
    return serializer.Deserialize(storage.Read(filePath));
}

void Texture2DPersistenceManager::SaveImage(const std::string& key, std::string_view /*repositoryId*/,
                                            const Engine::Texture& texture2D, std::string_view contentType,
                                            std::optional<Engine::TimeSpan> expiration) {
    const SpriteData entry{FilePathOf(key, ExtensionOf(contentType))};
    // The file goes before the entry, so a write that throws does not leave a new entry without
    // its file.
    WriteFile(entry.FilePath, texture2D, contentType);
    PersistenceManager().Set(key, entry, expiration);
}

Engine::TexturePtr Texture2DPersistenceManager::GetImage(const std::string& key, std::string_view repositoryId) {
    if (IsCacheValid(key, repositoryId)) {
        const auto entry = PersistenceManager().GetData<std::optional<SpriteData>>(key);
        return entry ? ReadFile(entry->FilePath) : nullptr;
    }
    // An unknown key comes here as well as an expired one, but only the expired one has files to
    // delete. Its entry is cleared last, so that a deletion that throws leaves it in place and the
    // next call tries again.
    if (PersistenceManager().HasKey(key)) {
        DeleteFilesOf(key);
    }
    PersistenceManager().Clear(key);
    return nullptr;
}

bool Texture2DPersistenceManager::HasImage(const std::string& key, std::string_view repositoryId) const {
    if (!IsCacheValid(key, repositoryId)) {
        return false;
    }
    const auto entry = PersistenceManager().GetData<std::optional<SpriteData>>(key);
    // The storage is asked too, since an entry can outlast its file.
    return entry && BinaryDataStorage().HasKey(entry->FilePath);
}

bool Texture2DPersistenceManager::IsCacheValid(const std::string& key, std::string_view /*repositoryId*/) const {
    return PersistenceManager().IsCacheValid(key);
}

// By the key and not by the path in the index, which could name any other file.
void Texture2DPersistenceManager::DeleteFilesOf(const std::string& key) const {
    // Every extension is tried, as the key does not tell which one the file was saved under.
    for (const auto& [contentType, extension] : ImageConstantes::ImageExtensionByContentType) {
        BinaryDataStorage().Delete(FilePathOf(key, extension));
    }
}

Texture2DNoExpirationPersistenceManager::Texture2DNoExpirationPersistenceManager(
    std::shared_ptr<IPersistenceManager> index, const ITexture2DSerializer& serializer, IDataStorage& storage,
    std::string fileExtension)
    : AbstractTexture2DPersistenceManager(std::move(index), serializer, storage),
      fileExtension(std::move(fileExtension)) {}

void Texture2DNoExpirationPersistenceManager::SaveImage(const std::string& key, std::string_view /*repositoryId*/,
                                                        const Engine::Texture& texture2D, std::string_view contentType,
                                                        std::optional<Engine::TimeSpan> /*expiration*/) {
    // The content type goes to the serializer alone. The name keeps the fixed extension, so that
    // GetImage and HasImage can find the file from the key.
    WriteFile(FilePathOf(key, fileExtension), texture2D, contentType);
}

Engine::TexturePtr Texture2DNoExpirationPersistenceManager::GetImage(const std::string& key,
                                                                     std::string_view /*repositoryId*/) {
    return ReadFile(FilePathOf(key, fileExtension));
}

bool Texture2DNoExpirationPersistenceManager::HasImage(const std::string& key,
                                                       std::string_view /*repositoryId*/) const {
    return BinaryDataStorage().HasKey(FilePathOf(key, fileExtension));
}

} // namespace Talvek::Persistence
