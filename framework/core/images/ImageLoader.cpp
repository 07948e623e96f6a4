#include "framework/core/images/ImageLoader.h"

#include <algorithm>

#include "engine/base/Url.h"
#include "framework/core/images/ImageLoaderManager.h"

namespace Talvek::Persistence {

void ImageLoader::SetUrl(std::string value) {
    url = std::move(value);
    if (!IsActiveAndEnabled() || !Engine::Url::IsAbsolute(url)) {
        return;
    }
    Unregister();
    previousRegisteredUrl = url;
    manager->Register(url);
    const auto awaited = manager->Await(url);
    awaiting += awaited.OnLoaded.Subscribe(this, &ImageLoader::OnImageLoaded);
    awaiting += awaited.OnError.Subscribe(this, &ImageLoader::OnImageError);
    manager->LoadImage(url, Engine::FromSeconds(CacheDurationInSeconds), IsLoadedPermanently, PermanentNamespace);
}

void ImageLoader::OnCreate() {
    manager = ImageLoaderManager::Instance();
    SetSprite(defaultSprite);
}

void ImageLoader::OnEnable() {
    SetUrl(url);
}

void ImageLoader::OnDisable() {
    Unregister();
}

void ImageLoader::OnImageLoaded(const Engine::Sprite& sprite) {
    if (WantsItsRegisteredUrl()) {
        loadedTexture = sprite.texture;
        SetSprite(sprite);
        OnLoaded.Raise();
    }
}

void ImageLoader::OnImageError() {
    if (WantsItsRegisteredUrl()) {
        SetSprite(errorSprite);
        OnError.Raise();
    }
}

void ImageLoader::SetSprite(const Engine::Sprite& sprite) {
    Engine::Image* image = Source();
    if (!sprite || !image) {
        return;
    }
    image->SetSprite(sprite);
    image->SetPreserveAspect(keepAspectRatio);
    if (fitToContent && sprite != loadingSprite && sprite != errorSprite) {
        FitTo(*sprite.texture);
    }
}

void ImageLoader::FitTo(const Engine::Texture& texture) {
    const Engine::Vec2 room = Rectangle().Size();
    const Engine::Vec2 picture(static_cast<float>(texture.Width()), static_cast<float>(texture.Height()));
    Rectangle().SetAnchors(Engine::Anchor::Center, Engine::Anchor::Center);
    Rectangle().SetPivot(Engine::Anchor::Center);
    Rectangle().SetSizeDelta(picture * std::min(room.x / picture.x, room.y / picture.y));
}

void ImageLoader::Unregister() {
    // The image shares the texture: left there, it would stay in memory and show while the next picture loads. A
    // permanent picture stays on an image that may be shown again, but leaves one that is destroyed.
    if (const Engine::TexturePtr texture = std::exchange(loadedTexture, {}).lock()) {
        if (Engine::Image* image = Source();
            (!IsLoadedPermanently || IsDestroyed()) && image && image->Sprite().texture == texture) {
            image->SetSprite(defaultSprite);
        }
    }
    awaiting = {};
    // Only now, with the texture let go of, does the manager see what this image no longer holds.
    if (manager) {
        manager->Unregister(std::exchange(previousRegisteredUrl, {}), IsLoadedPermanently);
    }
}

} // namespace Talvek::Persistence
