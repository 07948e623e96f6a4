/*
 * Lays out one line by fixing an item width from the line's width, then placing each item by its
 * index. `SetMaxItemByLine` must come before `AddItem`, since the starting limit of 0 accepts
 * nothing.
 */
#include "game/screens/shop/ShopItemContainer.h"

#include <algorithm>

namespace Zelto {

void ShopItemContainer::SetMaxItemByLine(int count) {
    maxItemByLine = count;
    const auto items = static_cast<float>(count);
    // At width 1000 and spacing 20, two items get (1000 - 20) / 2 = 490 each, and the second
    // starts at 510.
    itemWidth = (containerWidth - spacing * (items - 1)) / items;
}

void ShopItemContainer::AddItem(Engine::SceneObject& item) {
    if (!CanAddItem()) {
        return;
    }
    const float left = (spacing + itemWidth) * static_cast<float>(gameObjects.size());
    gameObjects.emplace_back(item);

    Engine::RectTransform& place = item.Transform();
    const float height = place.Size().y;
    place.SetAnchors({left / containerWidth, 0.5F}, {(left + itemWidth) / containerWidth, 0.5F});
    // Across the anchors the size is relative, so an item of 490 ends up 470 wide; the vertical
    // anchors coincide, so the height is absolute.
    place.SetSizeDelta({-spacing, height});
    Transform().SetSize({containerWidth, std::max(Transform().Size().y, height)});
}

void ShopItemContainer::Refresh() const {
    if (Object().Children().empty()) {
        const float gap = VerticalLayoutGroup->Spacing();
        Transform().SetSizeDelta({-gap, -gap});
    }
}

} // namespace Zelto
