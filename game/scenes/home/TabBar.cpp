/*
 * Builds the bar of world tabs and returns references to the parts that tutorials and the home
 * screen connect to. A tab is a tappable object with a highlight, a coloured pill, an icon and a
 * caption, stacked on one another. Its `TabItem` reports preselection, selection and deselection,
 * and the handlers connected here turn these into colours and icon movement.
 */
#include "game/scenes/home/TabBar.h"

#include "game/core/content/ContentDtos.h"
#include "game/scenes/kit/Kit.h"
#include "game/scenes/kit/WorldThemes.h"

namespace Zelto {
namespace {

using namespace Engine;

constexpr float TabRadius = 36;
constexpr float TabIconSize = 72;

Transition& Highlight(SceneObject& tab) {
    SceneObject& highlight = Kit::Surface(tab, "Highlight", Theme::White, TabRadius).Object();
    // Rests inactive. With `autoPlay`, activating the object is enough to fade it in, and after a
    // fade out it deactivates itself, ready for the next time.
    highlight.SetActive(false);
    auto& fade = highlight.Add<FadeTransition>();
    fade.in.autoPlay = true;
    fade.deactivateWhenOut = true;
    return fade;
}

TabAnimations& SwellingIcon(SceneObject& tab, std::string_view icon) {
    auto& animations = tab.Add<TabAnimations>();
    // The swollen icon just misses the caption. A tab is 190 - 2 * 16 = 158 high, so the icon's
    // centre is at 79 + 24 = 103; half of 72 * 1.22 is about 44, which puts its lower edge near
    // 59, and the caption ends at 8 + 48 = 56.
    animations.maxScale = 1.22F;
    animations.target = Kit::Icon(tab, icon, TabIconSize).Object();
    animations.target->Transform().CenterOn(Anchor::Center, {TabIconSize, TabIconSize}, {0, 24});
    return animations;
}

TabParts Tab(SceneObject& bar, const std::string& worldId, std::string_view icon) {
    SceneObject& tab = Kit::Flexible(bar.AddChild("Tab " + worldId), 1);
    Button& button = Kit::WithClickSound(Kit::MakeTappable(tab));
    Transition& highlight = Highlight(tab);
    Image& pill = Kit::Surface(tab, "Pill", Colors::Clear, TabRadius);
    TabAnimations& animations = SwellingIcon(tab, icon);
    auto& caption = Kit::Localized(tab, "Caption", Theme::Small, "homeScreen.tab." + worldId).Object().Require<Label>();
    caption.Transform().DockBottom(48, {.bottom = 8});

    auto& item = tab.Add<TabItem>(worldId);
    // Shared by preselection and selection, which differ only in whether the icon jumps or moves
    // to its size. The accent is copied, and the world must have one, since it is dereferenced
    // unchecked.
    const auto light = [&pill, &caption, accent = *WorldThemes::Accent().GetColor(worldId)] {
        pill.SetColor(accent.WithAlpha(0.13F));
        caption.SetColor(accent);
    };
    item.OnPreselected.Connect(light);
    item.OnPreselected.Connect(animations, &TabAnimations::TransitionInImmediate);
    item.OnSelected.Connect(light);
    item.OnSelected.Connect(animations, &TabAnimations::TransitionIn);
    // Undoes both changes that `light` makes; a colour added there has to be reset here.
    item.OnUnselected.Connect([&pill, &caption] {
        pill.SetColor(Colors::Clear);
        caption.SetColor(Theme::Muted);
    });
    item.OnUnselected.Connect(animations, &TabAnimations::TransitionOut);
    return {item, button, animations, highlight};
}

} // namespace

TabBarParts BuildTabBar(SceneObject& page) {
    SceneObject& bar = Kit::Surface(page, "Tabs", Theme::White).Object();
    bar.Transform().DockBottom(TabBarHeight);
    bar.Add<HorizontalLayoutGroup>(StackStyle{.spacing = 24, .padding = Insets::Symmetric(24, 16), .fillAcross = true});
    // Braced initialisers run from left to right, so `Tabs` is added before any tab exists and the
    // tabs join the row in the order written.
    return {.tabs = bar.Add<Tabs>(),
            .classic = Tab(bar, WorldIds::Default, "house"),
            .premium = Tab(bar, WorldIds::Premium, "gem-stone"),
            .celeb = Tab(bar, WorldIds::Celeb, "crown"),
            .genius = Tab(bar, WorldIds::Genius, "brain")};
}

} // namespace Zelto
