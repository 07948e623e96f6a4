#pragma once

#include "engine/ui/graphics/Image.h"

namespace Zelto {

/// Fills in an image's mask material once the image has been laid out.
class MaskShaderController : public Engine::Component {
public:
    Engine::Sprite mask;
    Engine::Ref<Engine::Image> image;
    Engine::Color colorA = Engine::Colors::White;
    Engine::Color colorB = Engine::Colors::White;
    float colorStartA = 0;
    float colorEndA = 0;

private:
    void OnStart() override;
    void FillMaterial() const;
};

} // namespace Zelto
