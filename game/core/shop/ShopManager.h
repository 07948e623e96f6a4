#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/shop/ShopData.h"

namespace Zelto {

class ShopConfig;

/// The offers of each section of the shop.
struct ShopSections {
    std::vector<ShopItemData> freeOffers;
};

/// Reads the shop's offers from the remote configuration, once, and tells which of them can be shown.
class ShopManager {
public:
    /// Without templates no offer can be shown.
    explicit ShopManager(std::shared_ptr<const ShopConfig> shopConfig);

    [[nodiscard]] ShopSections GetShopItemsData() const { return {.freeOffers = GetFreeOffers()}; }
    /// Those offers of an id that are active and that their template agrees to show.
    [[nodiscard]] std::vector<ShopItemData> GetShopItemsData(const std::string& id) const;
    [[nodiscard]] std::vector<ShopItemData> GetFreeOffers() const;
    /// Warns when it does not.
    [[nodiscard]] bool DoesShopItemsDataByOfferIdContain(const std::string& id) const;

private:
    [[nodiscard]] bool IsDisplayable(const ShopItemData& offer) const;

    std::shared_ptr<const ShopConfig> shopConfig;
    std::map<std::string, std::vector<ShopItemData>> shopItemsDataByOfferId;
};

} // namespace Zelto
