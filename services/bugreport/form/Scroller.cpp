/*
 * Shifts the texture offset by speed times frame time, so that the pace does not depend on the
 * frame rate.
 */
#include "services/bugreport/form/Scroller.h"

#include "engine/scene/Time.h"

namespace Talvek::BugReport {

using namespace Engine;

void Scroller::OnUpdate() {
    constexpr const char* Tiling = "_OnMainTextureMaskUV";
    Material material = rawImage->Material();
    const auto [width, height, x, y] = material.Get<Material::Vec4>(Tiling, {1, 1, 0, 0});
    const Vec2 offset = Vec2(x, y) + Speed * Time::Delta();
    material.parameters[Tiling] = Material::Vec4{width, height, offset.x, offset.y};
    // The new offset was written to a local material, so it has to be handed back.
    rawImage->SetMaterial(std::move(material));
}

} // namespace Talvek::BugReport
