#pragma once

#include "framework/core/images/ImageLoader.h"

namespace Zelto {

/// Shows in a second image whatever an image loader shows.
class ImageLoaderCloner : public Engine::Component {
public:
    void SetImageLoader(const Engine::Ref<Talvek::Persistence::ImageLoader>& loader);
    void RefreshImage() const;

    /// For templates; change it later through `SetImageLoader`.
    Engine::Ref<Talvek::Persistence::ImageLoader> imageLoader;
    Engine::Ref<Engine::Image> target;

private:
    void OnEnable() override { SetImageLoader(imageLoader); }
    void OnDisable() override { loaderEvents = {}; }

    Engine::Subscriptions loaderEvents;
};

} // namespace Zelto
