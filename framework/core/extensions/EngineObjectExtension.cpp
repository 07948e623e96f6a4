/*
 * Helpers for scene objects, UI rectangles and texture regions. They change or destroy children
 * through the hierarchy, and translate insets and top-left pixel positions into the values that
 * the engine takes.
 */
#include "framework/core/extensions/EngineObjectExtension.h"

#include <algorithm>

namespace Talvek::Utilities::Misc::ClassExtention {

void SceneObjectExtension::SetLayer(Engine::SceneObject& obj, int layer, bool includeChildren) {
    obj.SetLayer(layer);
    if (includeChildren) {
        for (Engine::SceneObject* child : obj.Children()) {
            // Passing true again carries the layer down to the deepest level.
            SetLayer(*child, layer, true);
        }
    }
}

namespace EngineObjectExtension {

void RemoveChildren(Engine::SceneObject& parent) {
    for (Engine::SceneObject* child : parent.Children()) {
        child->Destroy();
    }
}

void RemoveChildren(Engine::SceneObject& parent, int fromIndex, int toIndex) {
    const auto children = parent.Children();
    // The range is clamped to the children that exist: with 5 of them, -1 to 9 destroys indexes 4
    // down to 0. A range that is empty or reversed destroys nothing.
    for (int index = std::min(toIndex, static_cast<int>(children.size())) - 1; index >= std::max(fromIndex, 0);
         --index) {
        children[index]->Destroy();
    }
}

Engine::RectTransform& SetRect(Engine::RectTransform& trs, float left, float top, float right, float bottom) {
    // The upper corner's offsets point outward, so the insets change sign: a right of 20 becomes
    // -20.
    trs.SetOffsets({left, bottom}, {-right, -top});
    return trs;
}

Engine::Sprite CreateSubSpriteFromTexture2D(const Engine::Texture& imageSource, Engine::Vec2 imageSize,
                                            Engine::Vec2 imagePos) {
    return {imageSource.Crop(static_cast<int>(imagePos.x), static_cast<int>(imagePos.y), static_cast<int>(imageSize.x),
                             static_cast<int>(imageSize.y))};
}

Engine::Rect GetUVRectToFitTextureOnRawImage(const Engine::Texture& textureSource, Engine::Vec2 textureSize,
                                             Engine::Vec2 texturePos) {
    const auto width = static_cast<float>(textureSource.Width());
    const auto height = static_cast<float>(textureSource.Height());
    // Texture coordinates rise from the bottom, so the lower edge is flipped: in a height of 100,
    // a region 30 high at 10 starts at 0.6 and ends at 0.9.
    return {{texturePos.x / width, 1 - (textureSize.y + texturePos.y) / height},
            {textureSize.x / width, textureSize.y / height}};
}

} // namespace EngineObjectExtension

} // namespace Talvek::Utilities::Misc::ClassExtention
