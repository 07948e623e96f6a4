/*
 * Mirrors an image loader's sprite into a target image, refreshing on the loader's events.
 */
#include "framework/ui/widgets/look/ImageLoaderCloner.h"

namespace Zelto {

void ImageLoaderCloner::SetImageLoader(const Engine::Ref<Talvek::Persistence::ImageLoader>& loader) {
    // Dropped first, so that a replaced loader no longer triggers a refresh.
    loaderEvents = {};
    imageLoader = loader;
    if (imageLoader) {
        loaderEvents += imageLoader->OnLoaded.Subscribe(this, &ImageLoaderCloner::RefreshImage);
        loaderEvents += imageLoader->OnError.Subscribe(this, &ImageLoaderCloner::RefreshImage);
    }
    // Picks up a source that was there before the subscription.
    RefreshImage();
}

void ImageLoaderCloner::RefreshImage() const {
    if (imageLoader && imageLoader->Source()) {
        target->SetSprite(imageLoader->Source()->Sprite());
    }
}

} // namespace Zelto
