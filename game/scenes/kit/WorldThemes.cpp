/*
 * Keeps the colours of every listed world in one table and turns it into the theme configs that a
 * WorldCustomizer applies.
 */
#include "game/scenes/kit/WorldThemes.h"

#include <array>

#include "game/core/content/ContentDtos.h"
#include "game/scenes/kit/Theme.h"

namespace Zelto::WorldThemes {
namespace {

using Engine::Color;

struct Palette {
    const char* worldId;
    Color skyTop;
    Color skyBottom;
    Color accent;
};

// Both configs are built from these rows, so a world added here gets its sky and its accent
// together, and a world left out gets neither.
constexpr std::array Palettes{
    Palette{WorldIds::Default, Theme::SkyTop, Theme::SkyBottom, Theme::Accent},
    Palette{WorldIds::Premium, Color::Hex(0x0B5FA5), Color::Hex(0x12A3B4), Color::Hex(0x0B72A8)},
    Palette{WorldIds::Celeb, Color::Hex(0x72239E), Color::Hex(0xB0308C), Color::Hex(0xB5339A)},
    Palette{WorldIds::Genius, Color::Hex(0x1E2058), Color::Hex(0x4F42A8), Color::Hex(0x35308A)},
};

} // namespace

ThemeElementConfig Sky() {
    ThemeElementConfig config;
    for (const Palette& palette : Palettes) {
        config.gradients.push_back({palette.worldId, {.Gradient = {{palette.skyTop, palette.skyBottom}}}});
    }
    return config;
}

ThemeElementConfig Accent() {
    ThemeElementConfig config;
    for (const Palette& palette : Palettes) {
        config.colors.push_back({palette.worldId, palette.accent});
    }
    return config;
}

// Adds to what is there, so several calls on one owner gather their elements in a single
// WorldCustomizer instead of replacing each other.
void Follow(Engine::SceneObject& owner, WorldCustomizer::ThemeElement element) {
    owner.GetOrAdd<WorldCustomizer>().themeElements.push_back(std::move(element));
}

} // namespace Zelto::WorldThemes
