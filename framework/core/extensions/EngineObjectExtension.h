#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Sprite.h"

namespace Talvek::Utilities::Misc::ClassExtention {

namespace SceneObjectExtension {

void SetLayer(Engine::SceneObject& obj, int layer, bool includeChildren = false);

} // namespace SceneObjectExtension

namespace EngineObjectExtension {

void RemoveChildren(Engine::SceneObject& parent);
/// From `fromIndex` up to, but not including, `toIndex`.
void RemoveChildren(Engine::SceneObject& parent, int fromIndex, int toIndex);

/// Sets the distances inward from the anchors.
Engine::RectTransform& SetRect(Engine::RectTransform& trs, float left, float top, float right, float bottom);

/// In both, the position is the region's top-left corner, measured from the top of the texture.
[[nodiscard]] Engine::Sprite CreateSubSpriteFromTexture2D(const Engine::Texture& imageSource, Engine::Vec2 imageSize,
                                                          Engine::Vec2 imagePos);
[[nodiscard]] Engine::Rect GetUVRectToFitTextureOnRawImage(const Engine::Texture& textureSource,
                                                           Engine::Vec2 textureSize, Engine::Vec2 texturePos);

} // namespace EngineObjectExtension

} // namespace Talvek::Utilities::Misc::ClassExtention
