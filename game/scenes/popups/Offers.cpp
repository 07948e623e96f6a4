/*
 * Builds the popups that offer lives, a quiz or a welcome, and wires their buttons to the popup
 * component on the root. That component is added first, because the frame and the clicks both
 * refer to it.
 */
#include "game/scenes/popups/Offers.h"

#include "engine/ui/effects/ParticleSystem.h"
#include "game/scenes/kit/Classic.h"
#include "game/scenes/kit/Widgets.h"
#include "game/screens/popups/BuyQuizPopup.h"
#include "game/screens/popups/GeniusCongratsPopup.h"
#include "game/screens/popups/NoLifePopup.h"

namespace Zelto {

using namespace Engine;

namespace {

void BurstOfStars(SceneObject& sheet) {
    SceneObject& source = Kit::Floating(sheet.AddChild("Stars"));
    source.Transform().CenterOn(Anchor::Top, {}, {0, -160});
    auto& stars = source.Add<ParticleSystem>();
    stars.material = {.parameters = {{"_MainTex", Sprite::Icon("star")}}};
    stars.burst = 28;
    stars.size = {36, 72};
    stars.speed = {500, 1300};
    // The angles run from 10 to 170 degrees, a fan that opens upwards. The downward pull then
    // bends it: a star shot straight up at 1300 turns back after 1300 / 1500, or about 0.87
    // seconds, within its lifetime of at least 1.
    stars.direction = {10, 170};
    stars.spin = {-240, 240};
    stars.lifetime = {1, 1.6F};
    stars.acceleration = {0, -1500};
}

} // namespace

void BuildNoLife(SceneObject& root) {
    auto& popup = root.Add<NoLifePopup>();
    SceneObject& sheet = Kit::PopupFrame(root, popup, {.icon = "broken-heart", .title = "noLifePopup.title"});
    // The text has one parameter, and its plural key has to be set on the same component for the
    // two forms to go together.
    popup.refillTextLocalizeText = Kit::Body(sheet, "noLifePopup.refill", 1);
    popup.refillTextLocalizeText->PluralKey = "noLifePopup.refill.plural";
    popup.watchButton = Kit::WithClickSound(Kit::Button(sheet, "Watch", Theme::Primary, "noLifePopup.watch", "play"));
    popup.watchButton->OnClick.Connect(popup, &NoLifePopup::ClickWatchAd);
    popup.costButton = Kit::PayButton(sheet, "Refill", "noLifePopup.pay");
}

void BuildBuyQuiz(SceneObject& root) {
    auto& popup = root.Add<BuyQuizPopup>();
    const Kit::ClassicParts parts =
        Kit::ClassicFrame(root, popup, {.icon = "unlocked", .content = "buyQuizPopup.content"});
    popup.SetupOkButton(false);
    // The frame gets no title key, and the popup holds the title label instead, to write the
    // quiz's title there.
    popup.quizTitleTMP = popup.titleLabel();

    CostButton& buy = Kit::PayButton(parts.extras, "Buy", "buyQuizPopup.pay");
    popup.costText = buy.costText;
    // This is the click of the CostButton, not of the engine's button beneath it, which PayButton
    // has already connected.
    buy.OnClick.Connect(popup, &BuyQuizPopup::ClickPay);
}

void BuildGeniusCongrats(SceneObject& root) {
    auto& popup = root.Add<GeniusCongratsPopup>();
    SceneObject& sheet = Kit::PopupFrame(root, popup, {.icon = "brain", .title = "geniusPopup.title"});
    Kit::Body(sheet, "geniusPopup.content");
    Button& discover = Kit::WithClickSound(Kit::Button(sheet, "Discover", Theme::Primary, "geniusPopup.discover"));
    discover.OnClick.Connect(&GeniusCongratsPopup::OnClickDiscover);
    popup.discoverButtonGO = discover.Object();
    BurstOfStars(sheet);
}

} // namespace Zelto
