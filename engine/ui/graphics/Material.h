#pragma once

#include <array>
#include <map>
#include <string>
#include <variant>

#include "engine/base/Color.h"
#include "engine/ui/graphics/Sprite.h"

namespace Engine {

/// A way to shade an image or particles, with its named parameters. It is a value: copy it, change it, set it again.
struct Material {
    enum class Shader {
        /// Particles show "_MainTex".
        Plain,
        /// Turns grey by "_IsActive" and pale by "_WhiteFactor", each from 0 to 1.
        Washed,
        /// Shows "_MaskTex", tiled by "_OnMainTextureMaskUV", in a blend from "_ColorA" at the height "_ColorStart" to
        /// "_ColorB" at "_ColorEnd". The tiling is a tile's share of the width and the height, then an offset in tiles.
        Masked,
    };
    using Vec4 = std::array<float, 4>;
    using Parameter = std::variant<float, Color, Vec4, Sprite>;

    template <class T>
    [[nodiscard]] T Get(const std::string& name, T defaultValue = {}) const {
        const auto found = parameters.find(name);
        const T* value = found == parameters.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    bool operator==(const Material&) const = default;

    Shader shader = Shader::Plain;
    std::map<std::string, Parameter> parameters;
};

} // namespace Engine
