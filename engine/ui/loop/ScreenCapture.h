#pragma once

#include "engine/system/media/Texture.h"

namespace Engine {

/// Draws the scene as it is now into a picture of the window's size. It needs no window.
[[nodiscard]] TexturePtr CaptureScreen();

} // namespace Engine
