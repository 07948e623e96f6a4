/*
 * Looks up an element's colour, gradient or material for a world, with one search shared by the
 * three lists.
 */
#include "game/screens/theming/ThemeElementConfig.h"

#include <algorithm>

namespace Zelto {
namespace {

// The member pointer picks which field of the matching entry is returned, so any entry type with a
// `WorldId` will do.
template <class Entry, class Look>
std::optional<Look> Find(const std::vector<Entry>& entries, Look Entry::*look, std::string_view worldId) {
    const auto found = std::ranges::find(entries, worldId, &Entry::WorldId);
    // An unlisted world gives an empty result and no default, which lets the caller leave the
    // element unchanged.
    return found == entries.end() ? std::nullopt : std::optional((*found).*look);
}

} // namespace

std::optional<Engine::Color> ThemeElementConfig::GetColor(std::string_view worldId) const {
    return Find(colors, &ColorWithWorldId::Color, worldId);
}

std::optional<GradientData> ThemeElementConfig::GetGradientData(std::string_view worldId) const {
    return Find(gradients, &GradientWithWorldId::GradientData, worldId);
}

std::optional<Engine::Material> ThemeElementConfig::GetMaterial(std::string_view worldId) const {
    return Find(materials, &MaterialWithWorldId::Material, worldId);
}

} // namespace Zelto
