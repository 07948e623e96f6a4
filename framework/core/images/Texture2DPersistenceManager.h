#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/system/media/Texture.h"
#include "framework/core/persistence/IPersistenceManager.h"

namespace Talvek::Persistence {

class IDataStorage;
class ITexture2DSerializer;

/// The pictures that are kept on the disk between runs.
class ITexture2DPersistenceManager {
public:
    virtual ~ITexture2DPersistenceManager() = default;

    virtual void SaveImage(const std::string& key, std::string_view repositoryId, const Engine::Texture& texture2D,
                           std::string_view contentType, std::optional<Engine::TimeSpan> expiration = {}) = 0;
    /// Null when there is no such picture.
    virtual Engine::TexturePtr GetImage(const std::string& key, std::string_view repositoryId) = 0;
    /// Whether `GetImage` would find a file, without reading it.
    [[nodiscard]] virtual bool HasImage(const std::string& key, std::string_view repositoryId) const = 0;
    /// Deletes every picture but those of `kept`, which keep their files and their entries.
    virtual void ClearAllBut(const std::set<std::string>& kept) = 0;
    /// Deletes every picture, which can be downloaded again.
    void ClearAll() { ClearAllBut({}); }
};

/// What the index knows of a picture.
struct SpriteData {
    std::string FilePath;

    static constexpr auto Fields() { return std::tuple{Engine::Field{"FilePath", &SpriteData::FilePath}}; }
};

/// One file a picture, in the folder of an index.
class AbstractTexture2DPersistenceManager : public ITexture2DPersistenceManager {
public:
    AbstractTexture2DPersistenceManager(std::shared_ptr<IPersistenceManager> index,
                                        const ITexture2DSerializer& serializer, IDataStorage& storage);

    [[nodiscard]] IPersistenceManager& PersistenceManager() const { return *index; }
    [[nodiscard]] const ITexture2DSerializer& Texture2DSerializer() const { return serializer; }
    [[nodiscard]] IDataStorage& BinaryDataStorage() const { return storage; }
    void ClearAllBut(const std::set<std::string>& kept) final;

protected:
    [[nodiscard]] std::string FilePathOf(std::string_view key, std::string_view extension) const;
    void WriteFile(const std::string& filePath, const Engine::Texture& texture, std::string_view contentType) const;
    [[nodiscard]] Engine::TexturePtr ReadFile(const std::string& filePath) const;

private:
    std::shared_ptr<IPersistenceManager> index;
    const ITexture2DSerializer& serializer;
    IDataStorage& storage;
};

/// Records each picture in the index with an expiry, and deletes an expired one when it is asked for.
class Texture2DPersistenceManager : public AbstractTexture2DPersistenceManager {
public:
    using AbstractTexture2DPersistenceManager::AbstractTexture2DPersistenceManager;

    void SaveImage(const std::string& key, std::string_view repositoryId, const Engine::Texture& texture2D,
                   std::string_view contentType, std::optional<Engine::TimeSpan> expiration = {}) override;
    Engine::TexturePtr GetImage(const std::string& key, std::string_view repositoryId) override;
    [[nodiscard]] bool HasImage(const std::string& key, std::string_view repositoryId) const override;
    [[nodiscard]] bool IsCacheValid(const std::string& key, std::string_view repositoryId) const;

private:
    void DeleteFilesOf(const std::string& key) const;
};

/// Keeps pictures for ever under one extension, and writes nothing into the index.
class Texture2DNoExpirationPersistenceManager : public AbstractTexture2DPersistenceManager {
public:
    Texture2DNoExpirationPersistenceManager(std::shared_ptr<IPersistenceManager> index,
                                            const ITexture2DSerializer& serializer, IDataStorage& storage,
                                            std::string fileExtension);

    void SaveImage(const std::string& key, std::string_view repositoryId, const Engine::Texture& texture2D,
                   std::string_view contentType, std::optional<Engine::TimeSpan> expiration = {}) override;
    Engine::TexturePtr GetImage(const std::string& key, std::string_view repositoryId) override;
    [[nodiscard]] bool HasImage(const std::string& key, std::string_view repositoryId) const override;

private:
    std::string fileExtension;
};

} // namespace Talvek::Persistence
