/*
 * Builds the shop's list from scratch: it clears the container, adds the title, then fills lines
 * with the free offers. It does so at the start and again after a follow, which arrives through
 * the static event of `BaseSocialNetwork`. Each line decides how many items fit, and a new one is
 * made when it is full.
 */
#include "game/screens/shop/ShopContainer.h"

#include "game/core/GameManager.h"
#include "game/screens/shop/BaseSocialNetwork.h"

namespace Zelto {
namespace {

constexpr int FreeOffersPerLine = 2;

void AddOffer(ShopItemContainer& line, const ShopItemTemplate& form, const ShopItemData& offer) {
    Engine::SceneObject& object = Engine::Instantiate(form.build, line.Object());
    object.Require<BaseShopItem>().SetupImage(offer.SpriteId);
    // Only social offers carry a reward to set up here; other items pass by.
    if (auto* social = object.Get<BaseSocialNetwork>()) {
        social->Setup(offer.SoftReward);
    }
    line.AddItem(object);
}

} // namespace

void ShopContainer::RefreshUI() {
    for (Engine::SceneObject* child : container->Children()) {
        // Children that ignore the layout are not part of the list, so they survive a refresh.
        if (const auto* element = child->Get<Engine::LayoutElement>(); !element || !element->Get().ignoreLayout) {
            child->Destroy();
        }
    }
    Engine::Instantiate(screenTitleTemplate, *container);
    RefreshShopItem(GameManager::ShopManager().GetShopItemsData().freeOffers, freeOfferTitleTemplate,
                    FreeOffersPerLine);
}

// The follow event is raised from inside the tapped item's own click, and a refresh destroys that
// item, so the rebuild waits for the frame to end.
void ShopContainer::RefreshUIWithDelay() {
    StartRoutine(RefreshAtEndOfFrame());
}

void ShopContainer::RefreshShopItem(const std::vector<ShopItemData>& offers, const Engine::Template& titleTemplate,
                                    int itemsPerLine) {
    if (!offers.empty()) {
        Engine::Instantiate(titleTemplate, *container);
        InstantiateShopItems(itemsPerLine, offers);
    }
}

void ShopContainer::OnCreate() {
    shopConfig = GameManager::GameConfig().ShopConfig;
}

void ShopContainer::OnEnable() {
    followed = BaseSocialNetwork::OnFollow.Subscribe(this, &ShopContainer::RefreshUIWithDelay);
    // 1 is the top of the list, so the shop opens scrolled up each time.
    scrollRect->SetVerticalNormalizedPosition(1);
}

Engine::Routine ShopContainer::RefreshAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    RefreshUI();
}

void ShopContainer::InstantiateShopItems(int itemsPerLine, const std::vector<ShopItemData>& offers) {
    // A sole offer gets a line of its own width from the outset.
    ShopItemContainer* line = &RefreshContainer(itemsPerLine, offers.size() == 1);
    for (const ShopItemData& offer : offers) {
        // An offer without a portrait template is skipped, even if it has a landscape one.
        const ShopItemTemplate* portrait = shopConfig->GetItemTemplate(offer.Id, false);
        if (!portrait) {
            continue;
        }
        const bool isLast = &offer == &offers.back();
        if (!line->CanAddItem()) {
            // With three offers at two per line, the first two fill a line and the third gets a
            // line for one. With four, the last finds room in the second line, which stays a line
            // for two.
            line = &RefreshContainer(itemsPerLine, isLast);
        }
        // The wide form is used only by the last offer alone on its line, and falls back to
        // portrait when there is none.
        const ShopItemTemplate* landscape =
            isLast && line->MaxItemByLine() == 1 ? shopConfig->GetItemTemplate(offer.Id, true) : nullptr;
        AddOffer(*line, landscape ? *landscape : *portrait, offer);
    }
}

ShopItemContainer& ShopContainer::RefreshContainer(int itemsPerLine, bool isLastItem) {
    auto& line = Engine::Instantiate(shopItemContainer, *container).Require<ShopItemContainer>();
    // Has to be set before `Refresh`, which reads the group's spacing for a line still without
    // children.
    line.VerticalLayoutGroup = verticalLayoutGroup;
    line.SetMaxItemByLine(isLastItem ? 1 : itemsPerLine);
    line.Refresh();
    return line;
}

} // namespace Zelto
