#pragma once

#include <compare>
#include <utility>

#include "engine/base/Color.h"
#include "engine/system/media/Texture.h"

namespace Engine {

/// How far colours turn grey, and then pale, each from 0 to 1.
struct Wash {
    [[nodiscard]] Color Apply(Color color) const;
    auto operator<=>(const Wash&) const = default;

    float grey = 0;
    float pale = 0;
};

/// The size of a picture scaled down, keeping its shape, until its longer side is at most `longestSide`.
[[nodiscard]] std::pair<int, int> SizeWithin(int width, int height, int longestSide);

/// A smaller copy, in which each pixel is the average of the area that it stands for.
[[nodiscard]] TexturePtr Resample(const Texture& source, int width, int height, Wash wash = {});

[[nodiscard]] bool IsOpaque(const Texture& texture);

} // namespace Engine
