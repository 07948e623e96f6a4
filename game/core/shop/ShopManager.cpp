/*
 * Groups the remote offers by id at construction, inactive ones included, and filters them on each
 * query. An offer gets through when it is active and the prototype of its template agrees; the
 * free offers are drawn from three fixed ids and cut to a maximum.
 */
#include "game/core/shop/ShopManager.h"

#include <algorithm>
#include <iterator>

#include "framework/online/config/RemoteConfigManager.h"
#include "game/core/shop/ShopConfig.h"

namespace Zelto {
namespace {

constexpr std::size_t MaxFreeOffers = 2;

} // namespace

ShopManager::ShopManager(std::shared_ptr<const ShopConfig> shopConfig) : shopConfig(std::move(shopConfig)) {
    const auto remoteShopData = Talvek::RemoteConfig::RemoteConfigManager::Instance().GetValue<ShopData>("shop_data");
    for (const ShopItemData& offer : remoteShopData.ShopItemsData) {
        shopItemsDataByOfferId[offer.Id].push_back(offer);
    }
}

std::vector<ShopItemData> ShopManager::GetShopItemsData(const std::string& id) const {
    std::vector<ShopItemData> offers;
    if (DoesShopItemsDataByOfferIdContain(id)) {
        // at() throws for an unknown id, hence the check before it.
        std::ranges::copy_if(shopItemsDataByOfferId.at(id), std::back_inserter(offers),
                             [this](const ShopItemData& offer) { return IsDisplayable(offer); });
    }
    return offers;
}

std::vector<ShopItemData> ShopManager::GetFreeOffers() const {
    std::vector<ShopItemData> offers;
    // The order is the priority, since the cut below drops from the end: with one displayable
    // offer for each id, FollowInstagram is lost.
    for (const char* id : {"RewardedForCoins", "FollowTwitter", "FollowInstagram"}) {
        std::ranges::move(GetShopItemsData(id), std::back_inserter(offers));
    }
    // The minimum keeps resize from padding a shorter list with blank offers.
    offers.resize(std::min(offers.size(), MaxFreeOffers));
    return offers;
}

bool ShopManager::DoesShopItemsDataByOfferIdContain(const std::string& id) const {
    const bool isKnown = shopItemsDataByOfferId.contains(id);
    if (!isKnown) {
        Engine::Log::Warning("Shopmanager - DoesShopItemsDataByOfferIdContain() - Shop item data {} unknown..", id);
    }
    return isKnown;
}

bool ShopManager::IsDisplayable(const ShopItemData& offer) const {
    if (!offer.IsActive || !shopConfig) {
        return false;
    }
    // The portrait form answers for both, so an offer without one is not shown, even if it has a
    // landscape form.
    const ShopItemTemplate* portrait = shopConfig->GetItemTemplate(offer.Id, false);
    return portrait && portrait->prototype->CanBeDisplay(offer.IapId);
}

} // namespace Zelto
