/*
 * Declares the function that builds the settings popup on a root.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelto {

void BuildSettings(Engine::SceneObject& root);

} // namespace Zelto
