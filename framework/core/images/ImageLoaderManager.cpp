#include "framework/core/images/ImageLoaderManager.h"

#include <algorithm>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Url.h"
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

std::optional<std::string> FailureOf(const Utilities::WebRequest& download) {
    if (download.response.result != Engine::Http::Result::Success) {
        return fmt::format("ImageLoader - OnTextureDownloaded() - WebRequest failure.. error={0}, responseCode={1}",
                           download.response.error, download.response.statusCode);
    }
    const std::string contentType = ContentTypeOf(download);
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
    if (!Engine::Url::IsAbsolute(url)) {
        return;
    }
    std::string& hash = hashByUrl[url];
    if (hash.empty()) {
        hash = Utilities::Misc::ClassExtention::StringExtension::ConvertStringToHash(url);
    }
    ++activeHashCountByHash[hash];
}

void ImageLoaderManager::Unregister(const std::string& url, bool isLoadedPermanently) {
    if (isLoadedPermanently || !hashByUrl.contains(url)) {
        return;
    }
    const std::string& hash = hashByUrl.at(url);
    const auto count = activeHashCountByHash.find(hash);
    if (count != activeHashCountByHash.end() && --count->second <= 0) {
        activeHashCountByHash.erase(count);
        Release(hash);
    }
}

void ImageLoaderManager::Release(const std::string& hash) {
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
        const ImageLoadingData item = std::move(imagesQueue.front());
        imagesQueue.pop_front();
        ++currentImageLoadCount;
        if (!activeHashCountByHash.contains(item.Hash) || LoadFromCache(item)) {
            --currentImageLoadCount;
        } else {
            Download(item);
        }
    }
}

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
        sprite = Keep(item, std::move(texture), "[Persistence]_");
    }
    OnLoaded.Raise(item.Url, sprite);
    return true;
}

Engine::Sprite ImageLoaderManager::FindInMemory(const ImageLoadingData& item) {
    const auto take = [&](SpritesByHash& cache) -> CachedSprite* {
        const auto found = cache.find(item.Hash);
        return found == cache.end() ? nullptr : &found->second;
    };
    const auto permanent = permanentSpritesByNameSpace.find(item.PermanentNamespace);
    CachedSprite* cached = permanent == permanentSpritesByNameSpace.end() ? nullptr : take(permanent->second);
    if (!cached) {
        cached = take(sprites);
    }
    if (!cached) {
        return {};
    }
    cached->lastUse = ++uses;
    return cached->sprite;
}

Engine::TexturePtr ImageLoaderManager::ReadFromDisk(const ImageLoadingData& item) const {
    try {
        return diskCache->GetImage(item.Hash, IMAGE_LOADER_REPOSITORY);
    } catch (const std::exception& error) {
        Engine::Log::Warning("ImageLoaderManager - The disk cache cannot be read: {}", error.what());
        return nullptr;
    }
}

void ImageLoaderManager::Download(const ImageLoadingData& item) {
    isLoading.insert(item.Hash);
    Utilities::WebRequestUtilities::GetTexture(item.Url,
                                               Engine::Bind(this, [this, item](const Utilities::WebRequest& download) {
                                                   OnTextureDownloaded(item, download);
                                               }));
}

void ImageLoaderManager::OnTextureDownloaded(const ImageLoadingData& item, const Utilities::WebRequest& download) {
    isLoading.erase(item.Hash);
    Engine::Sprite sprite;
    if (const auto failure = FailureOf(download)) {
        Engine::Log::Warning("ImageLoader - OnTextureDownloaded() - Error={}, url={}", *failure, download.request.url);
    } else {
        WriteToDisk(item, download);
        sprite = Keep(item, download.texture, "[WebRequest]_");
    }

    --currentImageLoadCount;
    CheckDequeue();

    if (sprite) {
        OnLoaded.Raise(item.Url, sprite);
    } else {
        OnError.Raise(item.Url);
    }
}

void ImageLoaderManager::WriteToDisk(const ImageLoadingData& item, const Utilities::WebRequest& download) const {
    try {
        diskCache->SaveImage(item.Hash, IMAGE_LOADER_REPOSITORY, *download.texture, ContentTypeOf(download),
                             item.CacheDuration);
    } catch (const std::exception& error) {
        Engine::Log::Warning("ImageLoaderManager - The disk cache cannot be written: {}", error.what());
    }
}

Engine::Sprite ImageLoaderManager::Keep(const ImageLoadingData& item, Engine::TexturePtr texture,
                                        std::string_view origin) {
    TrimIdleSprites();
    texture->SetName(std::string(origin) + item.Url);
    SpritesByHash& cache = item.IsLoadedPermanently ? permanentSpritesByNameSpace[item.PermanentNamespace] : sprites;
    return (cache[item.Hash] = {.sprite = {std::move(texture)}, .lastUse = ++uses}).sprite;
}

void ImageLoaderManager::TrimIdleSprites() {
    // A texture that only its cache entry holds is on no image, and so on no screen.
    struct Idle {
        SpritesByHash* cache;
        SpritesByHash::iterator entry;
        std::int64_t bytes;
    };
    std::vector<Idle> idle;
    std::int64_t idleBytes = 0;
    const auto collect = [&](SpritesByHash& cache) {
        for (auto entry = cache.begin(); entry != cache.end(); ++entry) {
            if (const Engine::TexturePtr& texture = entry->second.sprite.texture; texture.use_count() == 1) {
                const auto bytes = static_cast<std::int64_t>(texture->Bytes());
                idle.push_back({&cache, entry, bytes});
                idleBytes += bytes;
            }
        }
    };
    collect(sprites);
    for (auto& [space, cache] : permanentSpritesByNameSpace) {
        collect(cache);
    }
    if (idleBytes <= IdleBytesBudget) {
        return;
    }
    std::ranges::sort(idle, {}, [](const Idle& each) { return each.entry->second.lastUse; });
    for (const auto& [cache, entry, bytes] : idle) {
        if (idleBytes <= IdleBytesBudget) {
            break;
        }
        idleBytes -= bytes;
        cache->erase(entry);
    }
}

} // namespace Talvek::Persistence
