#pragma once

#include "framework/core/images/ImageLoader.h"
#include "game/scenes/kit/Kit.h"

namespace Zelto::Kit {

/// A question's picture with rounded corners: blank while it loads, and marked when it cannot be had.
Talvek::Persistence::ImageLoader& Picture(SceneObject& parent, std::string name, float radius = Theme::CardRadius);

} // namespace Zelto::Kit
