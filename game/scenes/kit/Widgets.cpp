/*
 * Assembles the counters, buttons, bars and tooltip that screens share, out of plain surfaces,
 * icons and labels, and hands those parts to the components that drive them. Coin and star
 * counters pass through one builder, which also gives each counter its own source of particles;
 * what observes the resource is added afterwards. The pay and ad buttons send the engine's click
 * on to a game component on the same object. Both kinds of bar are set to zero only after their
 * parts are wired.
 */
#include "game/scenes/kit/Widgets.h"

#include "engine/ui/effects/Transition.h"
#include "engine/ui/graphics/Canvas.h"
#include "game/core/tuning/Tuning.h"
#include "game/scenes/Catalogue.h"
#include "game/screens/popups/SettingsButton.h"
#include "game/screens/shop/ShopPopup.h"
#include "game/screens/widgets/bars/LoadingBarCursor.h"
#include "game/screens/widgets/counters/CountableResourceObserver.h"
#include "game/screens/widgets/counters/StarCounterDisplayer.h"
#include "game/screens/widgets/counters/StarsObserver.h"

namespace Zelto::Kit {

using namespace Engine;

namespace {

constexpr float CounterHeight = 88;
constexpr float CounterIconSize = 66;
/// Above the keyboard, under the tutorials.
constexpr int ScreenOverlayOrder = 20;
/// Above any stack of popups that the shop can be on top of.
constexpr int ShopOverlayOrder = 150;

struct CounterLook {
    std::string name;
    std::string_view icon;
    float width = 0;
    /// Where the particles scatter, from the counter's middle.
    Vec2 source;
    int particleOrder = ScreenOverlayOrder;
};

// The particles scatter from a child of the counter, while the force field that draws them in sits
// on the icon. Each particle that reaches the icon sets off its bounce.
CountableResourceParticleAttractor& Attractor(SceneObject& counter, Image& icon, const CounterLook& look) {
    SceneObject& source = counter.AddChild("Particles");
    source.Transform().Pin(Anchor::Center, {}, look.source);
    // A canvas of its own lets the particles sort apart from the counter, so a counter on a popup
    // can lift them above that popup.
    source.Add<Canvas>(look.particleOrder);
    auto& particles = source.Add<ParticleSystem>();
    particles.size = {64, 84};
    particles.speed = {300, 1300};
    particles.drag = 5;
    // The counter waits for the first of them, so none may die on the way.
    particles.lifetime = {60, 60};
    particles.fadeOut = false;

    auto& attractor = counter.Add<CountableResourceParticleAttractor>();
    attractor._particleSystem = particles;
    attractor.particleSystemForceField = icon.Object().Add<ForceField>();
    // The texture is the icon's own sprite, so coins fly to a coin and stars to a star without a
    // second setting.
    attractor.UpdateFxMaterial({.parameters = {{"_MainTex", icon.Sprite()}}});

    auto& bounce = icon.Object().Add<ScaleTransition>();
    // Playing in starts from the hidden scale, so the icon jumps to 1.35 times its size and eases
    // back within a quarter of a second.
    bounce.hiddenScale = {1.35F, 1.35F};
    bounce.in.timing = {.duration = 0.25F, .curve = Curves::EaseOut};
    attractor.OnParticleEnter.Connect(bounce, &Transition::PlayIn);
    return attractor;
}

// Builds the pill with its icon, amount and particles, but ties it to no resource: the caller has
// to add the observer, as Coins and StarCounters do.
CountableResourceDisplayer& Counter(SceneObject& parent, const CounterLook& look) {
    SceneObject& pill = Surface(parent, look.name, Theme::Glass, Theme::Round).Object();
    Sized(pill, look.width, CounterHeight).Transform().Pin(Anchor::Center, {look.width, CounterHeight});
    Image& icon = Icon(pill, look.icon, CounterIconSize);
    // The icon's middle lies 88 / 2 + 2 = 46 from the left edge, so the icon spans 13 to 79 and
    // stays clear of the amount, which starts at 88.
    icon.Transform().CenterOn(Anchor::Left, {CounterIconSize, CounterIconSize}, {CounterHeight / 2 + 2, 0});

    auto& counter = pill.Add<CountableResourceDisplayer>();
    counter.amountTMP = Text(pill, "Amount", Theme::Caption.Sized(46).In(Theme::White));
    counter.amountTMP->Transform().Stretch({.left = CounterHeight, .right = 20});
    counter.particleAttractor = Attractor(pill, icon, look);
    return counter;
}

// Both coin counters come from here and differ in the order of their particles. Since y grows
// upwards, the source lies 376 to the left of the counter and 860 below it, well down the screen
// from a header.
CountableResourceDisplayer& Coins(SceneObject& parent, int particleOrder) {
    auto& counter = Counter(parent, {.name = "Coins",
                                     .icon = "soft_currency",
                                     .width = 232,
                                     .source = {-376, -860},
                                     .particleOrder = particleOrder});
    counter.Object().Add<CountableResourceObserver>().countableResource = SoftResource();
    counter.particleAttractor->emitSoundName = "coins";
    counter.soundName = "coin-count";
    counter.soundVolume = 0.6F;
    return counter;
}

// Serves as the bar's template for a dot, so it gets a bare root and has to give it its size,
// image and colours.
void BuildDot(SceneObject& root) {
    root.Transform().Pin(Anchor::Center, {8, 8});
    auto& dot = root.Add<LoadingBarDot>();
    dot.image = root.Add<Image>();
    dot.image->SetCornerRadius(Theme::Round);
    dot.belowColor = Theme::White.WithAlpha(0.7F);
    dot.aboveColor = Theme::Muted.WithAlpha(0.4F);
}

/// A knob that rides on the end of the fill.
void AddCursor(LoadingBar& bar, const BarLook& look) {
    auto& cursor = bar.Object().AddChild("Cursor").Add<LoadingBarCursor>();
    cursor.loadingBar = bar;
    // Reads the fill, so the bar's rt has to be set before the cursor is added.
    cursor.from = bar.rt;
    // The knob is wider than the bar is high, so it stands out above and below: 41.6 for a bar of
    // 26.
    const float size = look.height * 1.6F;
    Surface(cursor.Object(), "Knob", look.fill, Theme::Round).Transform().CenterOn(Anchor::Right, {size, size});
}

// An outline on a fully rounded surface leaves a ring instead of a disc, and the thickness is the
// width of its line.
Image& Circle(SceneObject& parent, std::string name, Color color, float thickness) {
    Image& circle = Surface(parent, std::move(name), color, Theme::Round);
    circle.SetOutlineWidth(thickness);
    return circle;
}

/// Rounds off an end of a ring's arc.
SceneObject& Cap(SceneObject& parent, std::string name, float thickness) {
    SceneObject& cap = Surface(parent, std::move(name), Theme::Mint, Theme::Round).Object();
    // Centres the cap on the line of the ring, half a thickness below the top edge. A ring of 250
    // has a line of 27.5, so the cap's middle lies 13.75 down.
    cap.Transform().CenterOn(Anchor::Top, {thickness, thickness}, {0, -thickness / 2});
    return cap;
}

} // namespace

CountableResourceDisplayer& CoinCounter(SceneObject& parent) {
    CountableResourceDisplayer& counter = Coins(parent, ScreenOverlayOrder);
    // The icon's middle is at {46, 0} from the same anchor, so the badge sits 26 to the right of
    // it and 22 below, over the icon's corner.
    Badge(counter.Object(), "More", "plus", 34, Theme::Green).Transform().CenterOn(Anchor::Left, {34, 34}, {72, -22});
    WithClickSound(MakeTappable(counter.Object())).OnClick.Connect([] { ShopPopup::Open("shop"); });
    return counter;
}

CountableResourceDisplayer& ShopCoinCounter(SceneObject& parent) {
    return Coins(parent, ShopOverlayOrder);
}

// The counters share a name, a place in the parent and a look, and only their world id tells them
// apart. The result keeps the order of the list: Default, Celeb, Genius.
std::vector<Ref<CountableResourceDisplayer>> StarCounters(SceneObject& parent) {
    std::vector<Ref<CountableResourceDisplayer>> counters;
    for (const char* worldId : {WorldIds::Default, WorldIds::Celeb, WorldIds::Genius}) {
        auto& counter = Counter(parent, {.name = "Stars", .icon = "star", .width = 200, .source = {-140, -860}});
        counter.Object().Add<StarsObserver>();
        counter.Object().Add<StarCounterDisplayer>().worldId = worldId;
        counter.increaseTime = 0.4F;
        counter.soundName = "star";
        counter.isSoundLooping = false;
        counters.emplace_back(counter);
    }
    return counters;
}

Engine::Button& SettingsGear(SceneObject& parent) {
    Engine::Button& button = RoundButton(parent, "Settings", "gear");
    auto& settings = button.Object().Add<SettingsButton>();
    settings.settingsPopupData = Popups::Settings();
    button.OnClick.Connect(settings, &SettingsButton::DisplaySettingsPopup);
    return button;
}

CostText& Cost(SceneObject& parent, const Theme::TextLook& look) {
    Label& label = Text(parent, "Cost", look);
    auto& cost = label.Object().Add<CostText>();
    cost.costText = label;
    return cost;
}

// Two components share the button's object. The engine's click goes to CostButton::Click, and a
// caller should connect to the OnClick of the returned CostButton, as the quiz offer does, rather
// than to the engine's button.
CostButton& PayButton(SceneObject& parent, std::string name, std::string key) {
    const ButtonParts parts = EmptyButton(parent, std::move(name), Theme::Costly);
    const Theme::TextLook look = Theme::Caption.In(Theme::Costly.content);
    Localized(parts.row, "Caption", look, std::move(key));
    auto& button = parts.button.Object().Add<CostButton>();
    button.costText = Cost(parts.row, look);
    parts.button.OnClick.Connect(button, &CostButton::Click);
    return button;
}

WatchAdToEarnResourceButton& WatchAdButton(SceneObject& parent, std::string name, std::string trackingEventName) {
    const ButtonParts parts = EmptyButton(parent, std::move(name), Theme::Primary);
    auto& button = parts.button.Object().Add<WatchAdToEarnResourceButton>();
    button.trackingEventName = std::move(trackingEventName);
    Icon(parts.row, "play", 52);
    button.costText = Text(parts.row, "Reward", Theme::Caption.In(Theme::Primary.content));
    Icon(parts.row, "soft_currency", 52);
    // The fade is on the button's own object, so the icons and the amount come and go with it.
    button.transitions = {button.Object().Add<FadeTransition>()};
    parts.button.OnClick.Connect(button, &WatchAdToEarnResourceButton::WatchAd);
    return button;
}

LoadingBar& Bar(SceneObject& parent, std::string name, const BarLook& look) {
    SceneObject& track = Surface(parent, std::move(name), look.track, Theme::Round).Object();
    // No width is asked for, and the flexible share of 1 takes the room that is left. A caller can
    // set both again for a fixed width, as the loading screen does with 720 and 0.
    Flexible(Sized(track, -1, look.height), 1);
    auto& bar = track.Add<LoadingBar>();
    bar.rt = Surface(track, "Fill", look.fill, Theme::Round).Object();
    bar.animationSpeed = 0.25F;
    if (look.dots) {
        // The dots come after the fill and before the knob, so they lie over the one and under the
        // other.
        bar.dotsParent = track.AddChild("Dots");
        bar.dot = BuildDot;
        AddCursor(bar, look);
    }
    // Comes last, when the fill and any knob are there to be placed.
    bar.SetProgression(0);
    return bar;
}

CircularLoadingBar& Ring(SceneObject& parent, std::string name, float size) {
    const float thickness = size * 0.11F;
    SceneObject& track = Circle(parent, std::move(name), Theme::Glass, thickness).Object();
    Sized(track, size, size).Transform().Pin(Anchor::Center, {size, size});

    auto& ring = track.Add<CircularLoadingBar>();
    ring.circleFillImage = Circle(track, "Fill", Theme::Mint, thickness);
    ring.circleFillImage->SetFill(Image::FillMethod::Radial);
    ring.startImage = Cap(track, "Start", thickness);
    // The handle is an empty child that carries the end cap, so turning the handle swings the cap
    // around the ring while the start cap stays at the top.
    ring.fillHandler = track.AddChild("Handle");
    ring.endImage = Cap(*ring.fillHandler, "End", thickness);
    ring.handlerEdgeImage = ring.endImage;
    ring.SetProgression(0);
    return ring;
}

DailyQuestionRewardDisplayer& DailyReward(SceneObject& parent, const Theme::TextLook& look, std::string key) {
    auto& text = Localized(parent, "Reward", look, std::move(key), 2);
    auto& displayer = text.Object().Add<DailyQuestionRewardDisplayer>();
    displayer.rewardLocalizeText = text;
    return displayer;
}

Talvek::Localization::LocalizeText& TooltipUnder(Engine::Button& target, std::string key, std::size_t parameterCount) {
    SceneObject& bubble = Surface(target.Object(), "Tooltip", Theme::Ink, 32).Object();
    // Floating keeps the bubble out of any layout on the button. Its width is fixed at 680, and
    // its height is left to the fitter below, which follows the text and the padding.
    Floating(bubble).Transform().CenterOn(Anchor::Bottom, {680, 0}, {0, -26});
    // With the pivot at the top, a longer text makes the bubble grow downwards, and its upper edge
    // stays 26 below the button.
    bubble.Transform().SetPivot(Anchor::Top);
    bubble.Add<Canvas>(ScreenOverlayOrder);
    bubble.Add<VerticalLayoutGroup>(StackStyle{.padding = Insets::Symmetric(32, 24), .fillAcross = true});
    bubble.Add<ContentSizeFitter>(Axis::Vertical);
    bubble.Add<Tooltip>().target = target;

    SceneObject& tip = Surface(bubble, "Tip", Theme::Ink, 6).Object();
    // A square of 34 turned by 45 degrees has a half diagonal of about 24, so its upper corner
    // shows as a point that fits in the gap of 26. It floats, or the column would stack it above
    // the text.
    Floating(tip).Transform().CenterOn(Anchor::Top, {34, 34}).SetRotation(45);
    return Localized(bubble, "Text", Theme::Small.In(Theme::White), std::move(key), parameterCount);
}

} // namespace Zelto::Kit
