/*
 * Paints the triangles of a draw list on the processor, into bytes that the caller supplies or
 * into a new texture. Both entry points end in one pass: the target is filled with the background,
 * then every batch hands over its vertices three at a time, in list order, so that later triangles
 * blend over earlier ones. A triangle is walked row by row, and its colour and texture position
 * are stepped from pixel to pixel. Coordinates stay those of the whole picture until a byte is
 * addressed.
 */
#include "engine/system/drawing/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using Vertex = DrawList::Vertex;
using Corners = std::array<Vertex, 3>;

Color Unpack(const std::uint8_t* bytes) {
    constexpr float Unit = 1.F / 255;
    return {bytes[0] * Unit, bytes[1] * Unit, bytes[2] * Unit, bytes[3] * Unit};
}

/// The first pixel whose centre lies at or after `edge`, kept between two limits.
int FirstPixel(float edge, int low, int high) {
    // Centres lie at halves: an edge at 2.5 gives pixel 2, one at 2.6 gives pixel 3.
    const float pixel = std::ceil(edge - 0.5F);
    // Limited while still a float, since converting one beyond the range of `int` is undefined.
    // With `high` below `low`, a span's end never passes its start, so an empty clip draws
    // nothing.
    return pixel > static_cast<float>(low) ? static_cast<int>(std::min(pixel, static_cast<float>(high))) : low;
}

// Triangles that share an edge both follow it from its upper end, so they leave no gap and share no pixel.
float EdgeAt(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

/// A value that changes evenly over a triangle.
template <class T>
struct Slope {
    // `toWeights` turns an offset from the first corner into the shares of the second and third.
    // With corners (0, 0), (4, 0) and (0, 4) and values 0, 8 and 0, `perColumn` is 8 / 4 = 2.
    Slope(const Affine& toWeights, T first, T second, T third)
        : start(first),
          perColumn((second - first) * toWeights.xAxis.x + (third - first) * toWeights.xAxis.y),
          perRow((second - first) * toWeights.yAxis.x + (third - first) * toWeights.yAxis.y) {}

    [[nodiscard]] T At(Vec2 offset) const { return start + perColumn * offset.x + perRow * offset.y; }

    T start;
    T perColumn;
    T perRow;
};

/// Blends the four texels around a point, each multiplied by its opacity.
Color Sample(const Texture& texture, Vec2 uv) {
    const int width = texture.Width();
    const int height = texture.Height();
    // Texel centres lie at halves too: at 0.5 across four texels, x is 1.5, an even mix of texels
    // 1 and 2.
    const float x = std::max(Clamp01(uv.x) * static_cast<float>(width) - 0.5F, 0.F);
    const float y = std::max(Clamp01(uv.y) * static_cast<float>(height) - 0.5F, 0.F);
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const Vec2 beyond(x - static_cast<float>(column), y - static_cast<float>(row));

    Color sum = Colors::Clear;
    const auto add = [&](int texelColumn, int texelRow, float weight) {
        if (weight > 1.F / 1024) {
            // Past the last column or row the border texel is repeated.
            const int index = std::min(texelRow, height - 1) * width + std::min(texelColumn, width - 1);
            const Color texel = Unpack(&texture.Pixels()[static_cast<std::size_t>(index) * 4]);
            sum = sum + texel.WithAlpha(1) * (texel.a * weight);
        }
    };
    add(column, row, (1 - beyond.x) * (1 - beyond.y));
    add(column + 1, row, beyond.x * (1 - beyond.y));
    add(column, row + 1, (1 - beyond.x) * beyond.y);
    add(column + 1, row + 1, beyond.x * beyond.y);
    return sum;
}

// `color` must already be multiplied by its opacity: white at half opacity, 0.5 in each channel,
// over 100 gives 127.5 + 50 + 0.5 = 178. The fourth byte keeps what the background fill wrote.
void Blend(std::uint8_t* pixel, Color color) {
    const float kept = 1 - color.a;
    const auto mix = [kept](float over, std::uint8_t under) {
        const float value = over * 255 + under * kept + 0.5F;
        return static_cast<std::uint8_t>(value > 255 ? 255 : value > 0 ? value : 0);
    };
    pixel[0] = mix(color.r, pixel[0]);
    pixel[1] = mix(color.g, pixel[1]);
    pixel[2] = mix(color.b, pixel[2]);
}

class Target {
public:
    explicit Target(const PixelRows& rows)
        : box{rows.left, rows.top, rows.left + rows.width, rows.top + rows.height},
          pitch(rows.pitch),
          pixels(rows.bytes) {
        const PackedColor background = Pack(DrawList::Background);
        for (int row = box.top; row < box.bottom; ++row) {
            std::uint8_t* line = Line(row);
            for (std::ptrdiff_t column = 0; column < rows.width; ++column) {
                std::ranges::copy(background, line + column * 4);
            }
        }
    }

    void Draw(Corners corners, const DrawList::State& state) {
        // From here `a` is the topmost corner and `c` the lowest, so the edge between them spans
        // every row, whatever order the corners came in.
        std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
        const auto& [a, b, c] = corners;
        const Affine toWeights = Affine{b.position - a.position, c.position - a.position, {}}.Inverse();
        const Slope colors(toWeights, Unpack(a.color.data()), Unpack(b.color.data()), Unpack(c.color.data()));
        const Slope uvs(toWeights, a.uv, b.uv, c.uv);
        const Texture* texture = state.texture.get();

        const PixelBox clip{std::max(state.clip.left, box.left), std::max(state.clip.top, box.top),
                            std::min(state.clip.right, box.right), std::min(state.clip.bottom, box.bottom)};
        // The end is exclusive: a row whose centre lies right on the lower end is left to the
        // triangle below.
        const int endRow = FirstPixel(c.position.y, clip.top, clip.bottom);
        for (int row = FirstPixel(a.position.y, clip.top, clip.bottom); row < endRow; ++row) {
            const float y = static_cast<float>(row) + 0.5F;
            const float longEdge = EdgeAt(a.position, c.position, y);
            // Each row's centre lies at or below `a` and above `c`, so the edge chosen here has a
            // height and `EdgeAt` does not divide by zero.
            const float shortEdge =
                y < b.position.y ? EdgeAt(a.position, b.position, y) : EdgeAt(b.position, c.position, y);
            // `b` may lie on either side of the long edge, hence the smaller and the larger of the
            // two.
            const int first = FirstPixel(std::min(longEdge, shortEdge), clip.left, clip.right);
            const int end = FirstPixel(std::max(longEdge, shortEdge), clip.left, clip.right);

            const Vec2 offset = Vec2(static_cast<float>(first) + 0.5F, y) - a.position;
            Color color = colors.At(offset);
            Vec2 uv = uvs.At(offset);
            std::uint8_t* line = Line(row);
            for (std::ptrdiff_t column = first; column < end; ++column) {
                Blend(line + (column - box.left) * 4, texture ? color * Sample(*texture, uv) : color);
                color = color + colors.perColumn;
                uv += uvs.perColumn;
            }
        }
    }

private:
    /// Where a row of the whole picture is held, from `box.left` on.
    [[nodiscard]] std::uint8_t* Line(int row) const {
        return pixels.data() + static_cast<std::ptrdiff_t>(row - box.top) * pitch;
    }

    // In pixels of the whole picture, with `right` and `bottom` exclusive.
    PixelBox box;
    int pitch;
    std::span<std::uint8_t> pixels;
};

} // namespace

void Rasterize(const DrawList& list, const PixelRows& target) {
    Target drawn(target);
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto vertices = list.Vertices(batch);
        // Relies on each batch holding a multiple of three vertices.
        for (std::size_t first = 0; first < vertices.size(); first += 3) {
            drawn.Draw({vertices[first], vertices[first + 1], vertices[first + 2]}, batch.state);
        }
    }
}

TexturePtr Rasterize(const DrawList& list, Vec2 size) {
    // Fractions are cut off, and the picture is at least one pixel each way: 10.7 by 0 becomes 10
    // by 1.
    const int width = std::max(static_cast<int>(size.x), 1);
    const int height = std::max(static_cast<int>(size.y), 1);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    Rasterize(list, {.bytes = pixels, .width = width, .height = height, .pitch = width * 4});
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

} // namespace Engine
