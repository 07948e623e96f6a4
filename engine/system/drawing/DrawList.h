#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/system/media/Texture.h"

namespace Engine {

/// Red, green and blue, each already multiplied by the opacity that follows them.
using PackedColor = std::array<std::uint8_t, 4>;
[[nodiscard]] PackedColor Pack(Color color);

/// Whole pixels from the window's top-left corner; `right` and `bottom` lie just outside.
struct PixelBox {
    bool operator==(const PixelBox&) const = default;

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// One frame as triangles in window pixels, from back to front, in as few batches as their order allows.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        PackedColor color{};
        /// From 0 to 1, from the texture's top-left corner.
        Vec2 uv;
    };

    struct State {
        bool operator==(const State&) const = default;

        TexturePtr texture;
        PixelBox clip;
        /// Off, the triangles replace what lies behind them, which is much cheaper without a graphics card.
        bool blended = true;
    };

    struct Batch {
        State state;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// What shows where nothing is drawn.
    static constexpr Color Background = Color::Hex(0x14112B);

    /// Makes room for that many vertices, three to a triangle, for the caller to fill in.
    [[nodiscard]] std::span<Vertex> Append(const State& state, std::size_t count);
    void Clear();

    [[nodiscard]] const std::vector<Batch>& Batches() const { return batches; }
    [[nodiscard]] std::span<const Vertex> Vertices(const Batch& batch) const;

private:
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
};

} // namespace Engine
