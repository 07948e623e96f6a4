#pragma once

#include <cstdint>
#include <span>

#include "engine/system/drawing/DrawList.h"

namespace Engine {

/// Memory that belongs to someone else, to draw in: `height` rows of `pitch` bytes, four bytes (red, green, blue and
/// alpha) to each of the `width` pixels of a row. They may hold only a box of the picture, whose first pixel is
/// `left`, `top` of the whole.
struct PixelRows {
    std::span<std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int left = 0;
    int top = 0;
};

/// Draws a list over the whole of `target`, opaque, by a graphics card's rules, with no card and no display. A box
/// gets the very pixels that it has in the whole picture.
void Rasterize(const DrawList& list, const PixelRows& target);

/// The same, into a picture of its own of `size` pixels.
[[nodiscard]] TexturePtr Rasterize(const DrawList& list, Vec2 size);

} // namespace Engine
