#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/graphics/Material.h"

namespace Zelto {

struct GradientData {
    Engine::Gradient Gradient;
    float Angle = 0;
};

struct ColorWithWorldId {
    std::string WorldId;
    Engine::Color Color;
};

struct GradientWithWorldId {
    std::string WorldId;
    Zelto::GradientData GradientData;
};

struct MaterialWithWorldId {
    std::string WorldId;
    Engine::Material Material;
};

/// How one element of the interface looks in each world. Where a world is listed twice, its first entry counts.
struct ThemeElementConfig {
    [[nodiscard]] std::optional<Engine::Color> GetColor(std::string_view worldId) const;
    [[nodiscard]] std::optional<GradientData> GetGradientData(std::string_view worldId) const;
    [[nodiscard]] std::optional<Engine::Material> GetMaterial(std::string_view worldId) const;

    std::vector<ColorWithWorldId> colors;
    std::vector<GradientWithWorldId> gradients;
    std::vector<MaterialWithWorldId> materials;
};

} // namespace Zelto
