#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// A graphic with everything that the objects above it decide.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    /// In the graphic's own space.
    Rect rect;
    Affine toWorld;
    /// In world space.
    Rect clip;
    float alpha = 1;
    int sortingOrder = 0;
    bool takesTouches = true;
};

/// The enabled graphics of the scene from back to front. The list is good until the scene next changes.
[[nodiscard]] std::vector<PlacedGraphic> GraphicsInDrawOrder();

/// The objects that take touches at a point of the screen, from front to back.
[[nodiscard]] std::vector<Ref<SceneObject>> HitTest(Vec2 point);

} // namespace Engine
