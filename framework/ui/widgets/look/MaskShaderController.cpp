/*
 * Hands a mask and its colours to an image's material, deferred to an end of frame because the
 * mask's scale depends on the image's size.
 */
#include "framework/ui/widgets/look/MaskShaderController.h"

#include "framework/core/utilities/MainThreadUtil.h"

namespace Zelto {

void MaskShaderController::OnStart() {
    Talvek::Utilities::MainThreadUtil::StartAtEndOfFrame(Engine::Bind(this, &MaskShaderController::FillMaterial), 2);
}

void MaskShaderController::FillMaterial() const {
    const Engine::Vec2 size = image->Transform().Size();
    // The size is a divisor below, so an image without extent keeps its material as it is.
    if (!mask || size.x <= 0 || size.y <= 0) {
        return;
    }
    // A mask 200 wide on an image 400 wide gives 200 * 0.5 / 400 = 0.25.
    const float across = static_cast<float>(mask.texture->Width()) * 0.5F / size.x;
    const float up = static_cast<float>(mask.texture->Height()) * 0.5F / size.y;

    Engine::Material material = image->Material();
    material.parameters["_MaskTex"] = mask;
    material.parameters["_OnMainTextureMaskUV"] = Engine::Material::Vec4{across, up, 0, 0};
    material.parameters["_ColorA"] = colorA;
    material.parameters["_ColorB"] = colorB;
    material.parameters["_ColorStart"] = colorStartA;
    material.parameters["_ColorEnd"] = colorEndA;
    image->SetMaterial(std::move(material));
}

} // namespace Zelto
