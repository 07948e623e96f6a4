/*
 * Builds the shop popup and, separately, the configuration with its offers. BuildShop creates no
 * offers: it gives ShopContainer templates for the titles and for an empty line. MakeShopConfig
 * supplies a portrait and a landscape template for each offer, and such a template builds its card
 * only when it is run. Each card comes from OfferCard, which returns an empty place where the
 * offer puts its own button.
 */
#include "game/scenes/shop/Shop.h"

#include "engine/ui/effects/Transition.h"
#include "engine/ui/graphics/Canvas.h"
#include "game/scenes/kit/Frames.h"
#include "game/scenes/kit/Widgets.h"
#include "game/screens/shop/BaseSocialNetwork.h"
#include "game/screens/shop/ShopContainer.h"
#include "game/screens/shop/ShopPopup.h"

namespace Zelto {
namespace {

using namespace Engine;

constexpr float ListHeight = 790;
constexpr float OfferHeight = 500;

// Portrait puts the picture above the text, landscape puts it beside the text and makes both
// larger.
enum class Form { Portrait, Landscape };

struct OfferLook {
    std::string_view icon;
    std::string textKey;
    Theme::Raised card;
};

/// An offer takes no touch until it has settled, so a double tap cannot land on the one that took its place.
void PopIn(SceneObject& offer) {
    auto& touches = offer.Add<CanvasGroup>();
    touches.blocksRaycasts = false;
    auto& pop = offer.Add<ScaleTransition>();
    pop.hiddenScale = {0.8F, 0.8F};
    pop.in.timing = {.duration = 0.35F, .curve = Curves::EaseOut};
    // It has to start by itself, because touches are let through only when it completes. An offer
    // whose animation never ran would look normal but ignore each tap.
    pop.in.autoPlay = true;
    pop.in.OnComplete.Connect(touches, [&touches] { touches.blocksRaycasts = true; });
}

/// A card with a picture and a text. It returns the place for its button.
SceneObject& OfferCard(BaseShopItem& item, const OfferLook& look, Form form) {
    SceneObject& root = item.Object();
    root.SetName(item.ItemTemplateId());
    // Only the height is set here; the width is left to whatever places the card.
    root.Transform().Pin(Anchor::Center, {0, OfferHeight});
    PopIn(root);

    SceneObject& face = Kit::MakeCard(root, look.card).face.Object();
    const bool isLandscape = form == Form::Landscape;
    if (isLandscape) {
        face.Add<HorizontalLayoutGroup>(StackStyle{.spacing = 40, .padding = Insets::Symmetric(44, 24)});
    } else {
        face.Add<VerticalLayoutGroup>(StackStyle{.spacing = 16, .padding = Insets::Symmetric(24, 24)});
    }
    item.image = Kit::Icon(face, look.icon, isLandscape ? 240 : 160);

    SceneObject& words = Kit::Flexible(Kit::Column(face, "Words", {.spacing = 20, .fillAcross = true}), 1);
    Kit::Localized(words, "Text", Theme::Small.Sized(isLandscape ? 44 : 36).In(Theme::Ink), look.textKey);
    // This place has a fixed height but no layout, so several things can lie on top of each other
    // in it, as the video offer needs.
    return Kit::Sized(words.AddChild("Action"), -1, Theme::ButtonHeight);
}

void BuildVideoOffer(SceneObject& root, Form form) {
    auto& item = root.Add<RewardedForCoins>();
    SceneObject& action = OfferCard(item, {"clapper-board", "shop.video.text", Theme::Cream}, form);
    // The button hides while there is no video, and uncovers this.
    Kit::Localized(action, "NoVideo", Theme::Small.Sized(32).In(Theme::Cream.content), "shop.video.none")
        .Transform()
        .Stretch(Insets::Symmetric(24, 16));
    // Made after the text, so that it covers it while it is visible.
    item.cta = Kit::WatchAdButton(action, "Watch", "shop_rewarded_for_coins").Object().Require<Button>();
    item.cta->OnClick.Connect(item, &BaseShopItem::OnClickCTA);
}

void BuildFollowOffer(BaseSocialNetwork& item, std::string_view icon, Form form) {
    // The id becomes part of the text key: an id "abc" would look up "shop.abc.text". A new
    // network therefore needs a text under exactly that key.
    const std::string network = item.SocialNetworkId();
    SceneObject& action = OfferCard(item, {icon, "shop." + network + ".text", Theme::Quiet}, form);
    const Kit::ButtonParts follow = Kit::EmptyButton(action, "Follow " + network, Theme::Primary);
    // The parameter is for the size of the reward, and the coin icon follows it in the same row.
    item.rewardLocalizeText =
        Kit::Localized(follow.row, "Reward", Theme::Caption.In(Theme::Primary.content), "shop.reward", 1);
    Kit::Icon(follow.row, "soft_currency", 52);
    item.cta = follow.button;
    item.cta->OnClick.Connect(item, &BaseShopItem::OnClickCTA);
}

void BuildTwitterOffer(SceneObject& root, Form form) {
    BuildFollowOffer(root.Add<FollowTwitter>(), "bird", form);
}

void BuildInstagramOffer(SceneObject& root, Form form) {
    BuildFollowOffer(root.Add<FollowInstagram>(), "camera", form);
}

// `Item` must be the component that `build` adds. The compiler does not check this, since `build`
// is a plain function that takes only a root and a form.
template <class Item>
ShopConfig::ShopItemTemplates BothForms(void (*build)(SceneObject&, Form)) {
    const auto in = [build](Form form) {
        // Both values are copied into the lambda, because the template is run long after this call
        // has returned.
        return ShopItemTemplate::For<Item>([build, form](SceneObject& root) { build(root, form); });
    };
    // The order counts: portrait first, then landscape. Swapped, it would still compile and show
    // the wrong shape.
    return {in(Form::Portrait), in(Form::Landscape)};
}

void BuildScreenTitle(SceneObject& root) {
    root.SetName("Titles");
    root.Transform().DockTop(160);
    root.Add<VerticalLayoutGroup>(StackStyle{.spacing = 8, .fillAcross = true});
    Kit::Localized(root, "Title", Theme::Title, "shop.title");
    Kit::Localized(root, "Subtitle", Theme::Body.Sized(38), "shop.subtitle");
}

void BuildFreeOfferTitle(SceneObject& root) {
    root.SetName("FreeOffers");
    root.Transform().DockTop(64);
    root.Add<HorizontalLayoutGroup>(StackStyle{.spacing = 24, .padding = Insets::Symmetric(10, 0)});
    // Called before and after the title. Both rules take an equal share of the free width, which
    // keeps the title in the middle.
    const auto addRule = [&root] {
        Kit::Flexible(Kit::Sized(Kit::Surface(root, "Rule", Theme::Track, Theme::Round).Object(), -1, 6), 1);
    };
    addRule();
    Kit::Localized(root, "Title", Theme::Caption.Sized(42).In(Theme::Accent), "shop.freeOffers");
    addRule();
}

void BuildLine(SceneObject& root) {
    root.SetName("Line");
    // A line is made empty and without height; its offers come later through the container.
    root.Transform().DockTop(0);
    root.Add<ShopItemContainer>();
}

void AddOfferList(SceneObject& sheet) {
    SceneObject& list = Kit::Flexible(Kit::Sized(sheet.AddChild("Offers"), -1, ListHeight), 1);
    auto& shop = list.Add<ShopContainer>();
    // Must come before the container is set, since the content that receives the offers belongs to
    // the scroll view made here.
    shop.scrollRect = Kit::MakeScrolling(list);
    shop.container = shop.scrollRect->content;
    shop.verticalLayoutGroup = shop.container->Add<VerticalLayoutGroup>(
        StackStyle{.spacing = Theme::Gap, .fillAcross = true, .keepLengths = true});
    // These are the functions themselves and not calls, so nothing is built until the container
    // asks for it.
    shop.screenTitleTemplate = BuildScreenTitle;
    shop.freeOfferTitleTemplate = BuildFreeOfferTitle;
    shop.shopItemContainer = BuildLine;
}

} // namespace

void BuildShop(SceneObject& root) {
    SceneObject& sheet = Kit::PopupFrame(root, root.Add<ShopPopup>(), {.icon = "shopping-bags"});
    AddOfferList(sheet);

    // It lies exactly over the counter of the screen behind.
    SceneObject& header = Kit::Header(*sheet.Parent());
    Kit::Spacer(header);
    Kit::ShopCoinCounter(header).Object().Require<Image>().SetColor(Theme::Accent);
}

// Each entry names a component together with the builder that adds that same component; a new
// offer needs both.
std::shared_ptr<ShopConfig> MakeShopConfig() {
    return std::make_shared<ShopConfig>(std::vector{BothForms<RewardedForCoins>(BuildVideoOffer),
                                                    BothForms<FollowTwitter>(BuildTwitterOffer),
                                                    BothForms<FollowInstagram>(BuildInstagramOffer)});
}

} // namespace Zelto
