#pragma once

#include "engine/ui/graphics/Image.h"

namespace Zelto {

/// Gives one image the sprite of another.
class SpriteImageCopier : public Engine::Component {
public:
    void Copy() const { destinationImage->SetSprite(sourceImage->Sprite()); }

    Engine::Ref<Engine::Image> sourceImage;
    Engine::Ref<Engine::Image> destinationImage;
};

} // namespace Zelto
