/*
 * Puts an image loader on a rounded surface and gives it its sprites for loading and for failure
 * before handing it back.
 */
#include "game/scenes/kit/Picture.h"

namespace Zelto::Kit {

using Talvek::Persistence::ImageLoader;

ImageLoader& Picture(SceneObject& parent, std::string name, float radius) {
    auto& loader = Surface(parent, std::move(name), Theme::White, radius).Object().Add<ImageLoader>();
    loader.defaultSprite = Engine::Sprite::Icon("picture-loading");
    loader.errorSprite = Engine::Sprite::Icon("picture-missing");
    return loader;
}

} // namespace Zelto::Kit
