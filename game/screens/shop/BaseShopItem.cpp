/*
 * Gives a shop offer its picture and the common part of a tap: a click sound and an event named
 * after the item's template.
 */
#include "game/screens/shop/BaseShopItem.h"

#include "engine/system/media/Audio.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "game/core/GameManager.h"

namespace Zelto {

void BaseShopItem::SetupImage(const std::string& spriteId) const {
    const auto& sprites = GameManager::GameConfig().ShopSpritesById();
    // The image is optional, so a template without one is left alone even when the sprite is
    // found.
    if (const auto found = sprites.find(spriteId); image && found != sprites.end()) {
        image->SetSprite(found->second);
    }
}

void BaseShopItem::OnClickCTA() {
    Engine::Audio::Play("click");
    Talvek::Utilities::TalvekTracker::Instance().TrackEvent("shop_item_" + ItemTemplateId() + "_clicked");
}

} // namespace Zelto
