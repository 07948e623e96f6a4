#pragma once

#include <memory>
#include <vector>

#include "engine/ui/controls/ScrollView.h"
#include "game/core/shop/ShopConfig.h"
#include "game/core/shop/ShopData.h"
#include "game/screens/shop/ShopItemContainer.h"

namespace Zelto {

/// Lists the shop's offers in lines, and does so anew when one has been used up.
class ShopContainer : public Engine::Component {
public:
    void RefreshUI();
    /// At the end of the frame.
    void RefreshUIWithDelay();
    /// Adds a section: nothing without offers, else its title and its lines.
    void RefreshShopItem(const std::vector<ShopItemData>& offers, const Engine::Template& titleTemplate,
                         int itemsPerLine);

    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::VerticalLayoutGroup> verticalLayoutGroup;
    Engine::Ref<Engine::SceneObject> container;
    Engine::Template screenTitleTemplate;
    Engine::Template freeOfferTitleTemplate;
    Engine::Template shopItemContainer;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { RefreshUI(); }
    void OnDisable() override { followed = {}; }

    Engine::Routine RefreshAtEndOfFrame();
    void InstantiateShopItems(int itemsPerLine, const std::vector<ShopItemData>& offers);
    ShopItemContainer& RefreshContainer(int itemsPerLine, bool isLastItem);

    std::shared_ptr<const ShopConfig> shopConfig;
    Engine::Subscription followed;
};

} // namespace Zelto
