#pragma once

#include <vector>

#include "engine/ui/layout/LayoutGroup.h"

namespace Zelto {

/// One line of the shop, which shares its width equally among its items and is as high as the tallest.
class ShopItemContainer : public Engine::Component {
public:
    [[nodiscard]] int MaxItemByLine() const { return maxItemByLine; }
    void SetMaxItemByLine(int count);
    [[nodiscard]] bool CanAddItem() const { return std::ssize(gameObjects) < maxItemByLine; }
    /// Places a child of this line, unless the line is full.
    void AddItem(Engine::SceneObject& item);
    /// Makes a line without children take no room in the list.
    void Refresh() const;

    Engine::Ref<Engine::VerticalLayoutGroup> VerticalLayoutGroup;
    float spacing = 20;

private:
    void OnCreate() override { containerWidth = Transform().Size().x; }

    std::vector<Engine::Ref<Engine::SceneObject>> gameObjects;
    int maxItemByLine = 0;
    float containerWidth = 0;
    float itemWidth = 0;
};

} // namespace Zelto
