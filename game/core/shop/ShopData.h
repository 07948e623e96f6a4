#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Record.h"

namespace Zelto {

/// One offer of the shop.
struct ShopItemData {
    bool IsActive = false;
    /// Selects the offer's template and its section. Several offers may share it.
    std::string Id;
    std::string IapId;
    int SoftReward = 0;
    std::string SpriteId;
    bool IsHighlighted = false;

    static constexpr auto Fields() {
        using Self = ShopItemData;
        return std::tuple{
            Engine::Field{"IsActive", &Self::IsActive}, Engine::Field{"Id", &Self::Id},
            Engine::Field{"IapId", &Self::IapId},       Engine::Field{"SoftReward", &Self::SoftReward},
            Engine::Field{"SpriteId", &Self::SpriteId}, Engine::Field{"IsHighlighted", &Self::IsHighlighted}};
    }
};

/// The offers as the remote configuration lists them.
struct ShopData {
    std::vector<ShopItemData> ShopItemsData;

    static constexpr auto Fields() { return std::tuple{Engine::Field{"ShopItemsData", &ShopData::ShopItemsData}}; }
};

} // namespace Zelto
