/*
 * Serves pictures to loaders from memory, then disk, then the web, through a queue with a limit on
 * concurrent loads. A loader registers its URL, subscribes through `Await` and calls `LoadImage`.
 * The count of loaders for each hash tells whether queued work is still wanted and when a picture
 * that is not permanent is released. A finished download is stored, frees its slot and lets the
 * queue run on before the loaders are told. Pictures that nothing shows are recognised by the use
 * count of their texture and trimmed to a byte budget.
 */
#include "framework/core/images/ImageLoaderManager.h"

#include <algorithm>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Url.h"
#include "engine/ui/loop/FrameLoop.h"
#include "framework/core/extensions/StringExtension.h"
#include "framework/core/images/ImageConstantes.h"
#include "framework/core/images/Texture2DPersistenceManager.h"
#include "framework/core/utilities/WebRequestUtilities.h"

namespace Talvek::Persistence {
namespace {

std::unique_ptr<ImageLoaderManager> instance;

const Engine::Lifetime::Enrolment fresh([] { instance.reset(); });

std::string ContentTypeOf(const Utilities::WebRequest& download) {
    return download.response.Header("content-type").value_or("");
}

// The first check that fails gives the message, from transfer to type to decoding. No value means
// that the texture is there, which `OnTextureDownloaded` relies on when it stores it.
std::optional<std::string> FailureOf(const Utilities::WebRequest& download) {
    if (download.response.result != Engine::Http::Result::Success) {
        return fmt::format("ImageLoader - OnTextureDownloaded() - WebRequest failure.. error={0}, responseCode={1}",
                           download.response.error, download.response.statusCode);
    }
    const std::string contentType = ContentTypeOf(download);
    // A search within the header, so "image/png; charset=binary" passes too. A missing header
    // reads as an empty text and fails.
    if (std::ranges::none_of(ImageConstantes::SupportedImageExtensions,
                             [&](std::string_view type) { return contentType.find(type) != std::string::npos; })) {
        return fmt::format("ImageLoader - OnTextureDownloaded() - Image bad format, content-type={}, url={}",
                           contentType, download.request.url);
    }
    if (!download.texture) {
        return "ImageLoader - OnTextureDownloaded() - Image cannot be decoded";
    }
    return std::nullopt;
}

} // namespace

ImageLoaderManager& ImageLoaderManager::Create(
    std::shared_ptr<ITexture2DPersistenceManager> texture2DPersistenceManager, int maxConcurrentImageLoads) {
    // The new manager is complete before the assignment destroys the earlier one.
    instance = std::make_unique<ImageLoaderManager>(std::move(texture2DPersistenceManager), maxConcurrentImageLoads);
    return *instance;
}

Engine::Ref<ImageLoaderManager> ImageLoaderManager::Instance() {
    return instance.get();
}

ImageLoaderManager::ImageLoaderManager(std::shared_ptr<ITexture2DPersistenceManager> texture2DPersistenceManager,
                                       int maxConcurrentImageLoads)
    : diskCache(std::move(texture2DPersistenceManager)), maxConcurrentImageLoads(maxConcurrentImageLoads) {}

void ImageLoaderManager::Register(const std::string& url, std::string_view /*persistentNamespace*/) {
    // Such a URL never gets a hash, so `Unregister` ignores it and `LoadImage` only warns.
    if (!Engine::Url::IsAbsolute(url)) {
        return;
    }
    std::string& hash = hashByUrl[url];
    // The entry outlives the last loader, so a URL is hashed only once.
    if (hash.empty()) {
        hash = Utilities::Misc::ClassExtention::StringExtension::ConvertStringToHash(url);
    }
    ++activeHashCountByHash[hash];
}

void ImageLoaderManager::Unregister(const std::string& url, bool isLoadedPermanently) {
    const auto known = hashByUrl.find(url);
    if (known == hashByUrl.end()) {
        return;
    }
    // The end iterator stands for "nothing to count down". A permanent loader never lowers the
    // count, so its queued load still runs after it has left. Otherwise two loaders go from 2 to
    // 1, which keeps the picture, and then to 0, which releases it.
    const auto count = isLoadedPermanently ? activeHashCountByHash.end() : activeHashCountByHash.find(known->second);
    if (count != activeHashCountByHash.end() && --count->second <= 0) {
        activeHashCountByHash.erase(count);
        Release(known->second);
        ForgetAwaited(url);
    }
    // The loader has let go of its picture, which may be shown by nothing now.
    TrimSoon();
}

void ImageLoaderManager::Release(const std::string& hash) {
    // Permanent pictures live in other maps and are not touched. An image that still shows the
    // texture keeps it alive through its own share.
    sprites.erase(hash);
}

void ImageLoaderManager::LoadImage(const std::string& url, Engine::TimeSpan cacheDuration, bool isLoadedPermanently,
                                   const std::string& permanentNamespace) {
    if (!hashByUrl.contains(url)) {
        Engine::Log::Warning("ImageLoaderManager - Need to register before calling LoadImage()");
        return;
    }
    imagesQueue.push_back({hashByUrl.at(url), url, cacheDuration, isLoadedPermanently, permanentNamespace});
    CheckDequeue();
}

void ImageLoaderManager::CheckDequeue() {
    while (currentImageLoadCount < maxConcurrentImageLoads && !imagesQueue.empty()) {
        // Moved out of the queue, and its slot taken, before anything is announced: a loader that
        // is told of its picture may call `LoadImage` and so enter this method again. With a limit
        // of 1 the inner call returns at once, and this loop takes the new item afterwards.
        const ImageLoadingData item = std::move(imagesQueue.front());
        imagesQueue.pop_front();
        ++currentImageLoadCount;
        // Every loader has left since the item was queued, so it is dropped without an event.
        if (!activeHashCountByHash.contains(item.Hash)) {
            --currentImageLoadCount;
            ForgetAwaited(item.Url);
        } else if (LoadFromCache(item)) {
            --currentImageLoadCount;
        } else {
            Download(item);
        }
    }
}

// True means that no new download is needed, not that the picture has been announced. The caller
// then frees the slot at once.
bool ImageLoaderManager::LoadFromCache(const ImageLoadingData& item) {
    Engine::Sprite sprite = FindInMemory(item);
    if (!sprite) {
        if (isLoading.contains(item.Hash)) {
            // The end of that download is broadcast to every loader of the URL.
            return true;
        }
        auto texture = ReadFromDisk(item);
        if (!texture) {
            return false;
        }
        sprite = Keep(item, {.sprite = {std::move(texture)}, .cacheDuration = item.CacheDuration, .isOnDisk = true},
                      "[Persistence]_");
    }
    Announce(item.Url, sprite);
    return true;
}

Engine::Sprite ImageLoaderManager::FindInMemory(const ImageLoadingData& item) {
    const auto take = [&](SpritesByHash& cache) -> CachedSprite* {
        const auto found = cache.find(item.Hash);
        return found == cache.end() ? nullptr : &found->second;
    };
    // The item's own namespace comes first, then the pictures that are not permanent. Other
    // namespaces are not searched.
    const auto permanent = permanentSpritesByNameSpace.find(item.PermanentNamespace);
    CachedSprite* cached = permanent == permanentSpritesByNameSpace.end() ? nullptr : take(permanent->second);
    if (!cached) {
        cached = take(sprites);
    }
    if (!cached) {
        return {};
    }
    // A counter rather than a clock gives each use its own rank, so the trimming order has no
    // ties.
    cached->lastUse = ++uses;
    return cached->sprite;
}

Engine::TexturePtr ImageLoaderManager::ReadFromDisk(const ImageLoadingData& item) const {
    try {
        return diskCache->GetImage(item.Hash, IMAGE_LOADER_REPOSITORY);
    } catch (const std::exception& error) {
        // Taking a picture also forgets a missing or expired one, so the failure may well be a write.
        Engine::Log::Warning("ImageLoaderManager - A picture cannot be taken from the disk cache: {}", error.what());
        return nullptr;
    }
}

void ImageLoaderManager::Download(const ImageLoadingData& item) {
    // Marked before the request goes out, so that further items for this hash wait for it instead
    // of downloading again. The slot taken in `CheckDequeue` stays taken until
    // `OnTextureDownloaded` gives it back.
    isLoading.insert(item.Hash);
    // The item is captured by value, because the one in `CheckDequeue` is gone when its turn of
    // the loop ends.
    Utilities::WebRequestUtilities::GetTexture(item.Url,
                                               Engine::Bind(this, [this, item](const Utilities::WebRequest& download) {
                                                   OnTextureDownloaded(item, download);
                                               }));
}

void ImageLoaderManager::OnTextureDownloaded(const ImageLoadingData& item, const Utilities::WebRequest& download) {
    // Must come before the queue runs on below: an item for the same hash would otherwise wait for
    // a download that has already ended.
    isLoading.erase(item.Hash);
    // This share keeps the use count of the texture above one until the picture is announced.
    // `CheckDequeue` may set off a trim, which would otherwise count it as idle.
    Engine::Sprite sprite;
    if (const auto failure = FailureOf(download)) {
        Engine::Log::Warning("ImageLoader - OnTextureDownloaded() - Error={}, url={}", *failure, download.request.url);
    } else {
        CachedSprite cached{
            .sprite = {download.texture}, .contentType = ContentTypeOf(download), .cacheDuration = item.CacheDuration};
        cached.isOnDisk = WriteToDisk(item.Hash, cached);
        sprite = Keep(item, std::move(cached), "[WebRequest]_");
    }

    // Given back first, or with a limit of 1 `CheckDequeue` would find no free slot and the queue
    // would stand still.
    --currentImageLoadCount;
    CheckDequeue();

    if (sprite) {
        Announce(item.Url, sprite);
    } else {
        AnnounceFailure(item.Url);
    }
}

// A failed write does not fail the load: the picture is kept in memory and marked as having no
// copy. The outcome is also remembered for `CanGiveWay`.
bool ImageLoaderManager::WriteToDisk(const std::string& hash, const CachedSprite& cached) {
    try {
        diskCache->SaveImage(hash, IMAGE_LOADER_REPOSITORY, *cached.sprite.texture, cached.contentType,
                             cached.cacheDuration);
        isDiskWritable = true;
    } catch (const std::exception& error) {
        Engine::Log::Warning("ImageLoaderManager - The disk cache cannot be written: {}", error.what());
        isDiskWritable = false;
    }
    return isDiskWritable;
}

Engine::Sprite ImageLoaderManager::Keep(const ImageLoadingData& item, CachedSprite cached, std::string_view origin) {
    // Trims before the new picture is stored, so that it cannot be among those that give way.
    TrimIdleSprites();
    cached.sprite.texture->SetName(std::string(origin) + item.Url);
    cached.lastUse = ++uses;
    if (item.IsLoadedPermanently) {
        // Back in memory, the picture no longer depends on its disk copy, and `ClearDiskCache`
        // need not spare it for this namespace.
        onlyOnDisk.erase({item.PermanentNamespace, item.Hash});
    }
    SpritesByHash& cache = item.IsLoadedPermanently ? permanentSpritesByNameSpace[item.PermanentNamespace] : sprites;
    // Replaces any earlier entry for the hash. The sprite returned is a second share of the
    // texture, beside the one in the cache.
    return (cache[item.Hash] = std::move(cached)).sprite;
}

/// The images that take the picture let go of the ones that they showed, which may be shown by nothing now.
void ImageLoaderManager::Announce(const std::string& url, const Engine::Sprite& sprite) {
    // Taken out first, so that a loader that asks again while it is told waits for the next picture.
    const auto awaited = loadAwaitedByUrl.extract(url);
    // The wait for a failure ends too, so a later failure of this URL does not reach loaders that
    // have their picture.
    failureAwaitedByUrl.erase(url);
    if (awaited) {
        awaited.mapped().Raise(sprite);
    }
    OnLoaded.Raise(url, sprite);
    TrimSoon();
}

void ImageLoaderManager::AnnounceFailure(const std::string& url) {
    if (const auto awaited = failureAwaitedByUrl.extract(url)) {
        awaited.mapped().Raise();
    }
    OnError.Raise(url);
}

/// Once no loader is registered for the URL.
void ImageLoaderManager::ForgetAwaited(const std::string& url) {
    loadAwaitedByUrl.erase(url);
    failureAwaitedByUrl.erase(url);
}

// At the start of the next frame, when the objects destroyed in this one have gone with their images, and once for
// all the pictures let go of in this one.
void ImageLoaderManager::TrimSoon() {
    // The exchange returns the earlier value, so only the first call of a frame defers the work.
    if (!std::exchange(isTrimDue, true)) {
        Engine::FrameLoop::Defer(Engine::Bind(this, [this] {
            isTrimDue = false;
            TrimIdleSprites();
        }));
    }
}

// Lists the idle pictures of all caches, then drops them from the least recently used on until the
// rest fits the budget.
void ImageLoaderManager::TrimIdleSprites() {
    // A texture that only its cache entry holds is on no image, and so on no screen.
    struct Idle {
        SpritesByHash* cache;
        // Erasing from a `std::map` leaves its other iterators valid, so the list can be walked
        // while entries go.
        SpritesByHash::iterator entry;
        std::int64_t bytes;
        /// Null for a picture that is not permanent.
        const std::string* space;
    };
    std::vector<Idle> idle;
    std::int64_t idleBytes = 0;
    const auto collect = [&](SpritesByHash& cache, const std::string* space) {
        for (auto entry = cache.begin(); entry != cache.end(); ++entry) {
            // Taken by reference: a copy would raise the count to two, and nothing would ever look
            // idle.
            if (const Engine::TexturePtr& texture = entry->second.sprite.texture; texture.use_count() == 1) {
                const auto bytes = static_cast<std::int64_t>(texture->Bytes());
                idle.push_back({&cache, entry, bytes, space});
                idleBytes += bytes;
            }
        }
    };
    collect(sprites, nullptr);
    for (auto& [space, cache] : permanentSpritesByNameSpace) {
        collect(cache, &space);
    }
    if (idleBytes <= IdleBytesBudget) {
        return;
    }
    // Oldest use first. With idle pictures of 3, 2 and 1 MiB in that order and a budget of 4 MiB,
    // the first one goes, 3 MiB are left and the loop stops.
    std::ranges::sort(idle, {}, [](const Idle& each) { return each.entry->second.lastUse; });
    for (const auto& [cache, entry, bytes, space] : idle) {
        if (idleBytes <= IdleBytesBudget) {
            break;
        }
        // A permanent picture that cannot give way is passed over and the next one tried, so the
        // total may stay above the budget. For the others the disk is not asked.
        if (!space || CanGiveWay(entry->first, entry->second)) {
            if (space) {
                // Recorded before the erase below, which destroys the key that is copied here.
                onlyOnDisk.emplace(*space, entry->first);
            }
            idleBytes -= bytes;
            cache->erase(entry);
        }
    }
}

// A permanent picture must come back without the web, so it leaves memory only for a copy that can be read again.
bool ImageLoaderManager::CanGiveWay(const std::string& hash, CachedSprite& cached) {
    // The flag only recalls an earlier read or write. The disk is asked as well, since the copy
    // may have been cleared in the meantime.
    if (cached.isOnDisk && IsStillOnDisk(hash)) {
        return true;
    }
    // Its copy could not be written, or has been cleared since. Once a write has failed, only a download that is
    // written tells that the disk takes pictures again.
    cached.isOnDisk = isDiskWritable && WriteToDisk(hash, cached);
    return cached.isOnDisk;
}

void ImageLoaderManager::ClearDiskCache() {
    // Disk copies are stored by hash alone, so two namespaces that hold the same picture need one
    // copy.
    std::set<std::string> kept;
    for (const auto& [space, hash] : onlyOnDisk) {
        kept.insert(hash);
    }
    ClearDiskBut(kept);
}

void ImageLoaderManager::ClearOnlyCopies() {
    if (!onlyOnDisk.empty()) {
        Engine::Log::Info("ImageLoaderManager - {} permanent pictures out of memory give way on the disk too, and will "
                          "be downloaded when they are asked for again",
                          onlyOnDisk.size());
    }
    // The records go along with the copies that they stand for, and the empty set spares nothing.
    onlyOnDisk.clear();
    ClearDiskBut({});
}

void ImageLoaderManager::ClearDiskBut(const std::set<std::string>& kept) {
    try {
        diskCache->ClearAllBut(kept);
    } catch (const std::exception& error) {
        Engine::Log::Warning("ImageLoaderManager - The disk cache cannot be cleared: {}", error.what());
    }
}

bool ImageLoaderManager::IsStillOnDisk(const std::string& hash) const {
    try {
        return diskCache->HasImage(hash, IMAGE_LOADER_REPOSITORY);
    } catch (const std::exception& error) {
        Engine::Log::Warning("ImageLoaderManager - The disk cache cannot be read: {}", error.what());
        // An error counts as a missing copy, so `CanGiveWay` keeps the picture in memory unless it
        // can write it anew.
        return false;
    }
}

} // namespace Talvek::Persistence
