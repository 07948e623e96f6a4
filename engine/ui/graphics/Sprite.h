#pragma once

#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/system/media/Texture.h"

namespace Engine {

/// A texture as an image shows it. The empty sprite is a plain surface.
struct Sprite {
    /// The icon of that name in the resource folder. It is read when first asked for, and again once it has long been
    /// out of use. A missing one is logged and empty.
    [[nodiscard]] static Sprite Icon(std::string_view name);

    /// In pixels; nothing for the empty sprite.
    [[nodiscard]] Vec2 Size() const;

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;

    TexturePtr texture;
    /// Pixels at the edges that keep their size while the middle stretches.
    Insets border;
};

} // namespace Engine
