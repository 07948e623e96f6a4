#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelto {

class QuestionView;

/// Adds the developer's read-out of the ad pacing, which hides itself unless it has been asked for.
void AddPacingOverlay(Engine::SceneObject& parent, QuestionView& view);

} // namespace Zelto
