/*
 * Builds the title screen from top to bottom as one column: a fan of picture cards, the name in
 * tiles, a tagline, a progress bar and a tip. The LoadingScreen component is made first, because
 * it carries the game's config and the bar listens to its progress. The config starts as the
 * tuning and has its screens and popups filled in here.
 */
#include "game/scenes/loading/Loading.h"

#include "engine/base/Text.h"
#include "engine/system/device/Application.h"
#include "framework/ui/navigation/BackButtonHandler.h"
#include "framework/ui/widgets/animation/ScaleAnimation.h"
#include "framework/ui/widgets/look/TipsDisplayer.h"
#include "game/core/Services.h"
#include "game/core/startup/LoadingScreen.h"
#include "game/core/tuning/Tuning.h"
#include "game/scenes/Catalogue.h"
#include "game/scenes/kit/Frames.h"
#include "game/scenes/kit/Widgets.h"
#include "game/scenes/shop/Shop.h"

namespace Zelto {
namespace {

using namespace Engine;

/// The tuning, with the parts of it that are screens and popups.
GameConfig MakeGameConfig() {
    GameConfig config = MakeTuning(Services::ServerUrl());
    config.ShopConfig = MakeShopConfig();
    config.QuestionNotificationConfig.GameScreenData = Screens::Game();
    config.QuestionNotificationConfig.GetHintPopupData = Popups::GetHint();
    return config;
}

// The icon's name also names the card, and the picture takes 68 percent of the card's size: about
// 218 on a card of 320.
SceneObject& AddPictureCard(SceneObject& fan, const std::string& icon, const Theme::Raised& look, float size,
                            Vec2 offset, float degrees) {
    const Kit::CardParts card = Kit::Card(fan, icon, look);
    card.object.Transform().CenterOn(Anchor::Center, {size, size}, offset).SetRotation(degrees);
    Kit::Icon(card.face.Object(), icon, size * 0.68F);
    return card.object;
}

void AddFanOfPictures(SceneObject& page) {
    SceneObject& fan = Kit::Sized(page.AddChild("Pictures"), 960, 500);
    Kit::Icon(fan, "glow", 1100, Theme::White.WithAlpha(0.3F));
    AddPictureCard(fan, "pizza", Theme::Quiet, 320, {-310, -40}, 13);
    AddPictureCard(fan, "rocket", Theme::Plain, 320, {310, -40}, -13);
    // Added last so that it lies over the other two. Before they are turned, the left card spans
    // -470 to -150 and this one -195 to 195, so it covers 45 of each neighbour.
    SceneObject& front = AddPictureCard(fan, "lion", Theme::Cream, 390, {0, 20}, 0);

    SceneObject& mark = Kit::Surface(front, "Mark", Theme::Amber, Theme::Round).Object();
    mark.Transform().CenterOn(Anchor::TopRight, {130, 130}, {-16, -16}).SetRotation(-12);
    Kit::Text(mark, "Text", Theme::Title.Sized(92)).SetText("?");
    auto& pulse = mark.Add<ScaleAnimation>();
    pulse.scaleDelta = {0.14F, 0.14F};
    pulse.duration = 0.9F;
    pulse.loop = true;
}

/// The game's name, spelt in letter tiles.
void AddName(SceneObject& page) {
    SceneObject& row = Kit::Row(page, "Name", {.spacing = 7});
    // Makes a tile for each char, so the name has to consist of single-byte characters. Eight
    // letters would take 8 * 83 + 7 * 7 = 713 of the screen's 1080.
    for (const char letter : Text::ToUpper(Application::Name)) {
        const Kit::CardParts tile = Kit::Card(row, "Tile", Theme::Plain, 20);
        Kit::Sized(tile.object, 83, 112);
        Kit::Text(tile.face.Object(), "Letter", Theme::Heading.Sized(68)).SetText({letter});
    }
}

void AddBar(SceneObject& page, LoadingScreen& screen) {
    LoadingBar& bar = Kit::Bar(page, "Bar", {.height = 34, .track = Theme::Glass, .fill = Theme::Mint});
    // Replaces the stretching width that the bar asks for by default with a fixed 720.
    Kit::Flexible(Kit::Sized(bar.Object(), 720, 34), 0);
    // The lambda holds the bar by reference, so the bar has to live as long as the connection.
    screen.OnProgressChanged.Connect(bar, [&bar](float progress) { bar.SetProgression(progress); });
}

void AddTips(SceneObject& page) {
    auto& text = Kit::Localized(page, "Tip", Theme::Body.In(Theme::White).Aligned(Anchor::Top));
    // The box has a fixed height and the text starts at its top, so a change from a short tip to a
    // long one does not move the column.
    SceneObject& tip = Kit::Sized(text.Object(), 860, 170);
    auto& tips = tip.Add<TipsDisplayer>();
    tips.localizedCheckedPointKeyformat = "loading.tip.{0}";
    tips.tipsRootObject = tip;
    tips.tipsLocalizeText = text;
    tips.tipTransition = tip.Add<FadeTransition>();
    tips.tipTransition->in.timing.duration = 0.15F;
}

} // namespace

void BuildLoadingScreen(SceneObject& root) {
    auto& screen = root.Add<LoadingScreen>();
    screen.homeScreen = Screens::Home();
    screen.gameConfigProd = MakeGameConfig();
    root.Add<Talvek::Navigation::BackButtonHandler>();
    Kit::Sky(root);

    SceneObject& page = Kit::Column(root, "Page", {.spacing = 44, .padding = {.bottom = 70}});
    // The two spacers share the spare height 5 to 4, which puts the pictures and the name a little
    // below the middle: 900 to spare gives 500 above and 400 below.
    Kit::Spacer(page, 5);
    AddFanOfPictures(page);
    AddName(page);
    Kit::Localized(page, "Tagline", Theme::Heading.In(Theme::White), "loading.tagline");
    Kit::Spacer(page, 4);
    AddBar(page, screen);
    AddTips(page);
}

} // namespace Zelto
