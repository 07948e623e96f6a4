#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelto {

/// The size of a tile that has all the room it wants.
inline constexpr Engine::Vec2 LetterTileSize{108, 122};

/// The templates of a `LetterSlotUI`: an empty slot of the answer stands out more than one of the pool.
void BuildAnswerSlot(Engine::SceneObject& root);
void BuildPoolSlot(Engine::SceneObject& root);

} // namespace Zelto
