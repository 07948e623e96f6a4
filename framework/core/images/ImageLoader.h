#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/Image.h"

namespace Talvek::Persistence {

class ImageLoaderManager;

/// Shows the picture at a URL in the image of its object. The `ImageLoaderManager` must exist before it is created.
class ImageLoader : public Engine::Component {
public:
    /// A URL that is set while the loader is inactive loads when it is next enabled; one that is not absolute never
    /// does.
    void SetUrl(std::string value);

    /// Null when the object has no image.
    [[nodiscard]] Engine::Image* Source() const { return Object().Get<Engine::Image>(); }
    [[nodiscard]] Engine::RectTransform& Rectangle() const { return Transform(); }

    bool IsLoadedPermanently = false;
    std::string PermanentNamespace = "default";
    double CacheDurationInSeconds = 2147483647;
    /// For templates; change it later through `SetUrl`.
    std::string url;
    bool keepAspectRatio = true;
    /// Shrinks the rectangle to the picture's shape.
    bool fitToContent = false;
    Engine::Sprite defaultSprite;
    /// Never shown by the loader itself; like `errorSprite`, it is exempt from fitting.
    Engine::Sprite loadingSprite;
    Engine::Sprite errorSprite;

    Engine::Event<> OnLoaded;
    Engine::Event<> OnError;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnImageLoaded(const Engine::Sprite& sprite);
    void OnImageError();
    /// False once a URL that is not absolute has been set while active: the registration stays, but its picture is no
    /// longer the one to show.
    [[nodiscard]] bool WantsItsRegisteredUrl() const { return previousRegisteredUrl == url; }
    void SetSprite(const Engine::Sprite& sprite);
    void FitTo(const Engine::Texture& texture);
    void Unregister();

    Engine::Ref<ImageLoaderManager> manager;
    std::string previousRegisteredUrl;
    std::weak_ptr<const Engine::Texture> loadedTexture;
    /// Its wait for the picture of `previousRegisteredUrl`.
    Engine::Subscriptions awaiting;
};

} // namespace Talvek::Persistence
