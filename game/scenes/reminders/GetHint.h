#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelto {

/// Greets a player who has come back for a free letter.
void BuildGetHint(Engine::SceneObject& root);

} // namespace Zelto
