/*
 * Collects a frame's vertices in one array, with batches that mark which stretch of it shares a
 * state.
 */
#include "engine/system/drawing/DrawList.h"

namespace Engine {

PackedColor Pack(Color color) {
    const float opacity = Clamp01(color.a) * 255;
    // Colour channels are scaled by the opacity and rounded: red 1, green 0.5 and blue 0 at
    // opacity 0.5 give 128, 64, 0 and 128.
    const auto channel = [opacity](float value) { return static_cast<std::uint8_t>(Clamp01(value) * opacity + 0.5F); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

std::span<DrawList::Vertex> DrawList::Append(const State& state, std::size_t count) {
    if (count == 0) {
        return {};
    }
    // Only the last batch may grow, since joining an earlier one would change the drawing order.
    if (batches.empty() || batches.back().state != state) {
        batches.push_back({.state = state, .first = vertices.size()});
    }
    batches.back().count += count;
    vertices.resize(vertices.size() + count);
    // Fill this before the next Append, which may move the array.
    return std::span(vertices).last(count);
}

void DrawList::Clear() {
    batches.clear();
    vertices.clear();
}

std::span<const DrawList::Vertex> DrawList::Vertices(const Batch& batch) const {
    return std::span(vertices).subspan(batch.first, batch.count);
}

} // namespace Engine
