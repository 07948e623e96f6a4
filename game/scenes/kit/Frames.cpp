/*
 * Provides the frame that screens and popups have in common, together with the shared results and
 * transitions of popups. A screen gets a sky, a page that fades in and a shield; a popup gets a
 * veil, a sheet, a transition and a shield. In both, the events of the animation drive the shield,
 * which ArrivalShield connects. Children are added from back to front, so the order of the calls
 * also decides what covers what and what takes a touch first.
 */
#include "game/scenes/kit/Frames.h"

#include <utility>

#include "engine/base/Lifetime.h"
#include "engine/system/media/Audio.h"
#include "framework/ui/navigation/BackButtonHandler.h"
#include "game/scenes/kit/WorldThemes.h"

namespace Zelto {

using namespace Engine;
using namespace Talvek::Navigation;

// The static is built on the first call and then lives on, so the reference may be kept. The other
// results and the transitions work in the same way.
const PopupResult& Results::Close() {
    static const PopupResult result("Close");
    return result;
}

const PopupResult& Results::Ok() {
    static const PopupResult result("Ok");
    return result;
}

const PopupResult& Results::Yes() {
    static const PopupResult result("Yes");
    return result;
}

const PopupResult& Results::No() {
    static const PopupResult result("No");
    return result;
}

const UITransitionData& Transitions::Default() {
    static const UITransitionData data(
        {.id = "default", .duration = 0.18F, .scale = {0.85F, 0.85F}, .scaleCurve = Curves::EaseOut, .fade = 0});
    return data;
}

// The anchors from {0, -1} to {1, 0} span an area as large as the parent and directly below it,
// from which the content slides up. A scale of 1 leaves its size alone.
const UITransitionData& Transitions::Bottom() {
    static const UITransitionData data(
        {.id = "bottom", .duration = 0.28F, .moveAnchorMin = {0, -1}, .moveAnchorMax = {1, 0}, .scale = {1, 1}});
    return data;
}

namespace Kit {
namespace {

constexpr float SheetWidth = 880;
constexpr float SheetRadius = 56;
constexpr float PopupIconSize = 210;
constexpr float DoubleTapSeconds = 0.35F;

/// The first screen of a run replaces the loading screen, at which no tap can have been aimed.
bool hasShownAScreen = false;
// Nothing else clears the flag, so without this it would stay true for as long as the process
// lives.
const Lifetime::Enrolment freshScreens([] { hasShownAScreen = false; });

} // namespace

SceneObject& Sheet(SceneObject& parent, const PopupLook& look) {
    Image& paper = Surface(parent, "Sheet", Theme::White, SheetRadius);
    // Stops taps on the paper, which would otherwise reach the veil behind it and count as taps
    // outside the popup.
    paper.raycastTarget = true;
    SceneObject& sheet = paper.Object();
    // The height of 0 is a placeholder that the ContentSizeFitter below replaces with what the
    // column needs.
    sheet.Transform().Pin(Anchor::Center, {SheetWidth, 0});
    // Without an icon, the title needs the room to clear the cross.
    const float top = look.icon.empty() && look.closeButton ? 96 : 64;
    // The side padding leaves 880 - 2 * 68 = 744 units for the content. The top is 96 for a sheet
    // with a cross and no icon, and 64 otherwise.
    sheet.Add<VerticalLayoutGroup>(StackStyle{.spacing = Theme::Gap, .padding = {68, top, 68, 60}});
    sheet.Add<ContentSizeFitter>(Axis::Vertical);

    if (!look.icon.empty()) {
        Icon(sheet, look.icon, PopupIconSize);
    }
    if (!look.title.empty()) {
        Title(sheet, look.title);
    }
    return sheet;
}

Engine::Button& Cross(SceneObject& sheet) {
    Engine::Button& cross = RoundButton(sheet, "Close", "close", Theme::Lavender, Theme::Muted);
    // The cross is a child of the sheet, whose column would give it a row of its own if it were
    // not floating.
    Floating(cross.Object()).Transform().Pin(Anchor::TopRight, {88, 88}, {-24, -24});
    return cross;
}

GradientFill& Sky(SceneObject& root) {
    Image& sky = Surface(root, "Sky", Theme::White);
    sky.raycastTarget = true;
    auto& fill = sky.Object().Add<GradientFill>();
    fill.SetGradient({{Theme::SkyTop, Theme::SkyBottom}});
    return fill;
}

ScreenParts ScreenShell(SceneObject& root) {
    root.Add<BackButtonHandler>();
    WorldThemes::Follow(root, {.ThemeElementConfig = WorldThemes::Sky(), .GradientFills = {Sky(root)}});

    SceneObject& page = root.AddChild("Page");
    auto& fade = page.Add<FadeTransition>();
    fade.in.timing.duration = 0.18F;
    fade.in.autoPlay = true;

    // The flag is read and set in one step: the first screen gets false and goes unguarded, and
    // the screens after it get true. The shield comes to the front because callers add to the root
    // after this returns.
    TouchShield& shield = ArrivalShield(
        root, {.begins = fade.in.OnStart, .ends = fade.in.OnComplete, .comesToFront = true, .isGuarded = [] {
                   return std::exchange(hasShownAScreen, true);
               }});
    return {page, shield};
}

SceneObject& ScreenFrame(SceneObject& root) {
    return ScreenShell(root).page;
}

TouchShield& ArrivalShield(SceneObject& root, const Arrival& arrival) {
    TouchShield& shield = root.AddChild("Shield").Add<TouchShield>();
    // The Arrival is often a temporary that is gone when the event fires, so its values are copied
    // into the handler.
    arrival.begins.Connect(
        shield, [&shield, held = arrival.heldSeconds, toFront = arrival.comesToFront, isGuarded = arrival.isGuarded] {
            // Comes before the guard test, so that the shield takes its place in front even when
            // this arrival is let through.
            if (toFront) {
                shield.Object().SetAsLastSibling();
            }
            // Called once per arrival and no more, since the function given by ScreenShell changes
            // the flag that it reads.
            if (isGuarded && !isGuarded()) {
                return;
            }
            if (held > 0) {
                shield.RaiseFor(held);
            }
            shield.BeginArrival();
        });
    arrival.ends.Connect(shield, &TouchShield::EndArrival);
    return shield;
}

SceneObject& Header(SceneObject& page) {
    SceneObject& header = Row(page, "Header", {.spacing = 22, .padding = {Theme::Margin, 16, Theme::Margin, 0}});
    header.Transform().DockTop(Theme::HeaderHeight);
    // The size repeats the docked height for a page that is itself a column. The width of -1 asks
    // for nothing.
    return Sized(header, -1, Theme::HeaderHeight);
}

PopupParts PopupShell(SceneObject& root, PopupView& popup, const PopupLook& look) {
    root.Add<Canvas>();
    root.Add<GraphicRaycaster>();
    root.Add<BackButtonHandler>();
    popup.DefaultResult = Results::Close();

    Image& veil = Surface(root, "Overlay", Theme::Veil);
    // A pressed scale of 1 keeps the veil from shrinking under the finger and baring the screen at
    // its borders.
    Engine::Button& overlay = MakeTappable(veil.Object(), 1);
    SceneObject& content = root.AddChild("Content");
    SceneObject& sheet = Sheet(content, look);

    Engine::Button& close = Cross(sheet);
    // Made even when it is not wanted, because PopupParts holds a reference to it; it is then
    // merely hidden.
    close.Object().SetActive(look.closeButton);

    auto& transition = root.Add<UITransition>();
    transition.overlay = veil;
    // A slide moves the container, while a scale acts on the sheet alone. The veil is outside both
    // and stays in place.
    transition.moveContent = content;
    transition.scaleContent = sheet;
    auto& group = content.Add<CanvasGroup>();
    transition.fadeContent = group;
    transition.SetTransitionData(Transitions::Default(), Transitions::Default());
    // A second tap must not buy or collect again while the popup is on its way out.
    transition.OnTransitionInStart.Connect(group, [&group] { group.blocksRaycasts = true; });
    // The handler above undoes this when the same popup opens again; otherwise its sheet would
    // stay dead to touch.
    transition.OnTransitionOutStart.Connect(group, [&group] { group.blocksRaycasts = false; });
    // Once it has come, it takes no tap for a moment when it came by itself, and for the second half of a double tap
    // when a tap brought it.
    ArrivalShield(root, {.begins = transition.OnTransitionInStart,
                         .ends = transition.OnTransitionInComplete,
                         .heldSeconds = DoubleTapSeconds});
    popup.transition = transition;
    return {sheet, overlay, close};
}

SceneObject& PopupFrame(SceneObject& root, PopupView& popup, const PopupLook& look) {
    const PopupParts parts = PopupShell(root, popup, look);
    // Relies on PopupShell having set the transition of the popup.
    popup.transition->OnTransitionInStart.Connect([] { Audio::Play("popup-open"); });
    parts.overlay.OnClick.Connect(popup, &PopupView::GoBack);
    Closes(parts.closeButton, popup);
    return parts.sheet;
}

Talvek::Localization::LocalizeText& Title(SceneObject& sheet, std::string key) {
    auto& title = Localized(sheet, "Title", Theme::Title, std::move(key));
    Flexible(title.Object(), 1);
    return title;
}

Talvek::Localization::LocalizeText& Body(SceneObject& sheet, std::string key, std::size_t parameterCount) {
    auto& body = Localized(sheet, "Body", Theme::Body, std::move(key), parameterCount);
    Flexible(body.Object(), 1);
    return body;
}

Engine::Button& Closes(Engine::Button& button, PopupView& popup, const PopupResult& result) {
    // The handler runs long after this call, so it keeps a PopupResultRef of its own instead of
    // the parameter.
    button.OnClick.Connect(popup, [&popup, result = PopupResultRef(result)] { popup.Close(result); });
    return WithClickSound(button);
}

} // namespace Kit

} // namespace Zelto
