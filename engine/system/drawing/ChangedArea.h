#pragma once

#include <cstdint>
#include <optional>

#include "engine/system/drawing/DrawList.h"

namespace Engine {

/// The box of whole pixels outside which `after` draws exactly what `before` drew: empty when the two are alike, and
/// nothing when they are too unlike to tell cheaply or when the box would cover more than `limit` pixels.
[[nodiscard]] std::optional<PixelBox> ChangedArea(const DrawList& before, const DrawList& after, std::int64_t limit);

} // namespace Engine
