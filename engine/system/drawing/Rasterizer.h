#pragma once

#include "engine/system/drawing/DrawList.h"

namespace Engine {

/// Draws a list into an opaque picture of `size` pixels by a graphics card's rules, with no card and no display.
[[nodiscard]] TexturePtr Rasterize(const DrawList& list, Vec2 size);

} // namespace Engine
