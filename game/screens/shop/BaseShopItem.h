#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/shop/ShopConfig.h"

namespace Zelto {

/// One offer of the shop.
class BaseShopItem : public Engine::Component, public IShopItem {
public:
    /// An id that the tuning does not list keeps the template's picture.
    void SetupImage(const std::string& spriteId) const;
    virtual void OnClickCTA();
    [[nodiscard]] bool CanBeDisplay(const std::string& /*iapId*/) const override { return true; }

    Engine::Ref<Engine::Button> cta;
    Engine::Ref<Engine::Image> image;
};

/// Coins for a video, which the template's `WatchAdToEarnResourceButton` shows and pays.
class RewardedForCoins final : public BaseShopItem {
public:
    [[nodiscard]] std::string ItemTemplateId() const override { return "RewardedForCoins"; }
};

} // namespace Zelto
