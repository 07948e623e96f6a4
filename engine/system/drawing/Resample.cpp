#include "engine/system/drawing/Resample.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/base/Geometry.h"

namespace Engine {
namespace {

/// The share that one row or column of the source has in one of the copy.
struct Share {
    std::size_t from = 0;
    std::size_t to = 0;
    float weight = 0;
};

/// Walks both lengths in steps of one `sourceLength * length`-th, where every boundary is a whole number.
std::vector<Share> Shares(std::size_t sourceLength, std::size_t length) {
    std::vector<Share> shares;
    for (std::size_t position = 0; position < sourceLength * length;) {
        const std::size_t from = position / length;
        const std::size_t to = position / sourceLength;
        const std::size_t end = std::min((from + 1) * length, (to + 1) * sourceLength);
        shares.push_back({from, to, static_cast<float>(end - position) / static_cast<float>(sourceLength)});
        position = end;
    }
    return shares;
}

} // namespace

Color Wash::Apply(Color color) const {
    const float brightness = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
    const Color greyed = Lerp(color, {brightness, brightness, brightness, color.a}, grey);
    return Lerp(greyed, Colors::White.WithAlpha(color.a), pale);
}

std::pair<int, int> SizeWithin(int width, int height, int longestSide) {
    const int longest = std::max(width, height);
    if (longest <= longestSide) {
        return {width, height};
    }
    const auto scaled = [&](int side) {
        return std::max(1, static_cast<int>((std::int64_t{side} * longestSide + longest / 2) / longest));
    };
    return {scaled(width), scaled(height)};
}

TexturePtr Resample(const Texture& source, int width, int height, Wash wash) {
    const auto sourceWidth = static_cast<std::size_t>(source.Width());
    const auto columns = static_cast<std::size_t>(width);
    const std::vector<Share> columnShares = Shares(sourceWidth, columns);
    std::vector<std::uint8_t> pixels(columns * height * 4);

    // The rows of the copy are summed one at a time, since the sums of them all would take four times its size.
    std::vector<Color> sums(columns, Colors::Clear);
    const auto finish = [&](std::size_t row) {
        std::uint8_t* next = &pixels[row * columns * 4];
        for (Color& sum : sums) {
            const Color average = sum.a > 0 ? (sum * (1 / (sum.a * 255))).WithAlpha(sum.a / 255) : Colors::Clear;
            const Color color = wash == Wash{} ? average : wash.Apply(average);
            for (const float channel : {color.r, color.g, color.b, color.a}) {
                *next++ = static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5F);
            }
            sum = Colors::Clear;
        }
    };
    std::size_t summed = 0;
    for (const Share& row : Shares(source.Height(), height)) {
        if (row.to != summed) {
            finish(std::exchange(summed, row.to));
        }
        const std::uint8_t* line = &source.Pixels()[row.from * sourceWidth * 4];
        // Colours count by their opacity, so that what is clear does not stain its neighbours.
        for (const Share& column : columnShares) {
            const std::uint8_t* pixel = line + column.from * 4;
            const float weight = row.weight * column.weight * pixel[3];
            Color& sum = sums[column.to];
            sum.r += pixel[0] * weight;
            sum.g += pixel[1] * weight;
            sum.b += pixel[2] * weight;
            sum.a += weight;
        }
    }
    if (height > 0) {
        finish(summed);
    }
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

bool IsOpaque(const Texture& texture) {
    const auto pixels = texture.Pixels();
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        if (pixels[alpha] != 255) {
            return false;
        }
    }
    return true;
}

} // namespace Engine
