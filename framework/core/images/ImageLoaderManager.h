#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/ui/graphics/Sprite.h"

namespace Talvek::Utilities {
struct WebRequest;
} // namespace Talvek::Utilities

namespace Talvek::Persistence {

class ITexture2DPersistenceManager;

/// Gets pictures by URL from memory, the disk or the web, a few at a time, and keeps each while a loader shows it.
class ImageLoaderManager : public Engine::Tracked {
public:
    static constexpr std::string_view IMAGE_LOADER_REPOSITORY = "images_repository";
    /// The memory that the caches keep for pictures that nothing shows. Past it, the least recently used give
    /// way; a permanent one does so only to a whole copy on the disk, from which it comes back when asked for again.
    static constexpr std::int64_t IdleBytesBudget = std::int64_t{4} << 20;

    /// Builds the manager that is `Instance` from now on, in place of any earlier one.
    static ImageLoaderManager& Create(std::shared_ptr<ITexture2DPersistenceManager> texture2DPersistenceManager,
                                      int maxConcurrentImageLoads);
    /// Empty before `Create`.
    static Engine::Ref<ImageLoaderManager> Instance();

    ImageLoaderManager(std::shared_ptr<ITexture2DPersistenceManager> texture2DPersistenceManager,
                       int maxConcurrentImageLoads);

    [[nodiscard]] ITexture2DPersistenceManager& Texture2DPersistenceManager() const { return *diskCache; }

    /// Counts one more loader of an absolute URL.
    void Register(const std::string& url, std::string_view persistentNamespace = {});
    /// The last loader to leave releases the picture. A permanent one is never released, but may give way once
    /// nothing shows it.
    void Unregister(const std::string& url, bool isLoadedPermanently);
    void Release(const std::string& hash);
    /// Ends in `OnLoaded` or `OnError`, at once when the picture is cached. The URL must have been registered.
    void LoadImage(const std::string& url, Engine::TimeSpan cacheDuration, bool isLoadedPermanently,
                   const std::string& permanentNamespace);

    /// Makes room on the disk: every copy there goes but those that permanent pictures out of memory come back from.
    void ClearDiskCache();
    /// Makes the last room on the disk: those copies go too, and their pictures are downloaded when next asked for.
    void ClearOnlyCopies();

    /// What the loaders that wait for the picture of one URL hear. A picture that arrives tells those that wait by
    /// then and lets them go, so that one in memory tells only the loader that asks for it again. A failure tells them
    /// once, and they wait on for the picture.
    struct Awaited {
        Engine::Event<const Engine::Sprite&>& OnLoaded;
        Engine::Event<>& OnError;
    };
    /// Subscribe before `LoadImage`, which may end at once.
    Awaited Await(const std::string& url) { return {loadAwaitedByUrl[url], failureAwaitedByUrl[url]}; }

    /// Every picture that is loaded or fails, whoever waits for it.
    Engine::Event<const std::string&, const Engine::Sprite&> OnLoaded;
    Engine::Event<const std::string&> OnError;

private:
    struct ImageLoadingData {
        std::string Hash;
        std::string Url;
        Engine::TimeSpan CacheDuration{};
        bool IsLoadedPermanently = false;
        std::string PermanentNamespace;
    };
    struct CachedSprite {
        Engine::Sprite sprite;
        std::uint64_t lastUse = 0;
        /// How it would be written to the disk again; empty for a picture read from there.
        std::string contentType;
        Engine::TimeSpan cacheDuration{};
        /// It was read from the disk cache, or written there without error.
        bool isOnDisk = false;
    };
    using SpritesByHash = std::map<std::string, CachedSprite>;

    void CheckDequeue();
    bool LoadFromCache(const ImageLoadingData& item);
    [[nodiscard]] Engine::Sprite FindInMemory(const ImageLoadingData& item);
    [[nodiscard]] Engine::TexturePtr ReadFromDisk(const ImageLoadingData& item) const;
    void Download(const ImageLoadingData& item);
    void OnTextureDownloaded(const ImageLoadingData& item, const Utilities::WebRequest& download);
    bool WriteToDisk(const std::string& hash, const CachedSprite& cached);
    Engine::Sprite Keep(const ImageLoadingData& item, CachedSprite cached, std::string_view origin);
    void Announce(const std::string& url, const Engine::Sprite& sprite);
    void AnnounceFailure(const std::string& url);
    void ForgetAwaited(const std::string& url);
    void TrimSoon();
    void TrimIdleSprites();
    bool CanGiveWay(const std::string& hash, CachedSprite& cached);
    [[nodiscard]] bool IsStillOnDisk(const std::string& hash) const;
    void ClearDiskBut(const std::set<std::string>& kept);

    std::shared_ptr<ITexture2DPersistenceManager> diskCache;
    int maxConcurrentImageLoads;
    std::map<std::string, SpritesByHash> permanentSpritesByNameSpace;
    SpritesByHash sprites;
    /// The hashes whose download is in flight.
    std::set<std::string> isLoading;
    std::map<std::string, int> activeHashCountByHash;
    std::map<std::string, std::string> hashByUrl;
    std::map<std::string, Engine::Event<const Engine::Sprite&>> loadAwaitedByUrl;
    std::map<std::string, Engine::Event<>> failureAwaitedByUrl;
    std::deque<ImageLoadingData> imagesQueue;
    /// The namespaces and hashes of the permanent pictures that have left memory, whose only copy is on the disk.
    std::set<std::pair<std::string, std::string>> onlyOnDisk;
    int currentImageLoadCount = 0;
    std::uint64_t uses = 0;
    /// The last write to the disk cache went through, so a picture may be written there again to give way.
    bool isDiskWritable = true;
    bool isTrimDue = false;
};

} // namespace Talvek::Persistence
