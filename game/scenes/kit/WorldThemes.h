#pragma once

#include "game/screens/theming/WorldCustomizer.h"

/// What each world looks like.
namespace Zelto::WorldThemes {

/// The gradient behind every screen.
[[nodiscard]] ThemeElementConfig Sky();
/// A colour for what is marked out on white, such as the selected tab.
[[nodiscard]] ThemeElementConfig Accent();

/// Makes the parts that `element` lists follow the current world, for as long as `owner` is active.
void Follow(Engine::SceneObject& owner, WorldCustomizer::ThemeElement element);

} // namespace Zelto::WorldThemes
