/*
 * Builds the objects of a tutorial on a given root and stores them in the fields of a view that
 * has to exist first. The entry point sets up the canvas, the arranger and the tappable veil, then
 * adds the bubble, the hand and the ripple as further children of the same root. Each helper fills
 * different fields of the view.
 */
#include "game/scenes/tutorial/TutorialOverlay.h"

#include "framework/ui/tutorial/TutorialArranger.h"
#include "game/scenes/kit/Kit.h"

namespace Zelto {
namespace {

using namespace Engine;
using Talvek::Tutorial::TutorialViewBase;

constexpr std::size_t TextParameterCount = 2;

void FadeIn(SceneObject& object) {
    object.Add<FadeTransition>().in.autoPlay = true;
}

// Content is anchored to both sides and fits its height to its children, so its height follows the
// length of the text.
void BuildBubble(SceneObject& root, TutorialViewBase& view, std::string textKey) {
    SceneObject& content = Kit::Column(root, "Content", {.padding = Insets::Symmetric(100, 0), .fillAcross = true});
    content.Transform().SetAnchors(Anchor::Left, Anchor::Right);
    content.Add<ContentSizeFitter>(Axis::Vertical);
    view.content = content.Add<Canvas>();

    SceneObject& bubble = Kit::Surface(content, "Bubble", Theme::White, Theme::CardRadius).Object();
    bubble.Add<VerticalLayoutGroup>(StackStyle{.padding = Insets::Symmetric(56, 48), .fillAcross = true});
    view.contentLocalizeText =
        Kit::Localized(bubble, "Text", Theme::Title.Sized(52), std::move(textKey), TextParameterCount);

    // The prompt's room is kept from the start, so that the bubble does not jump when it appears.
    SceneObject& room = Kit::Sized(content.AddChild("Prompt"), -1, 90);
    view.tapToContinue =
        Kit::Localized(room, "TapToContinue", Theme::Body.In(Theme::White), "tutorialOverlay.tapToContinue").Object();
    FadeIn(*view.tapToContinue);

    // The shake sits on Content and so takes in both the bubble and the prompt. Its curve gives 1
    // wherever Shake gives 0, and a Shake of 0.5 gives 1.1.
    view.shakeTransition = content.Add<Transition>();
    view.shakeTransition->in.timing = {0.4F, [](float time) { return 1 + 0.2F * Curves::Shake(time); }};
}

void BuildHand(SceneObject& root, TutorialViewBase& view) {
    constexpr Vec2 Fingertip{0.42F, 0.95F};
    constexpr Vec2 Stroke{24, -100};

    SceneObject& hand = Kit::Icon(root, "backhand-index-pointing-up", 170).Object();
    hand.SetName("Hand");
    // With the pivot at the fingertip, placing the hand puts the fingertip, not the middle of the
    // icon, on the target.
    hand.Transform().SetPivot(Fingertip);
    FadeIn(hand);

    // The two offsets mirror each other, so the hand travels between (-24, 100) and (24, -100).
    // Both directions play by themselves and loop, so no caller has to start them.
    auto& move = hand.Add<MoveTransition>();
    move.shownOffset = Stroke;
    move.hiddenOffset = -Stroke;
    move.in.timing = {0.6F, Curves::EaseInOut};
    move.out.timing = {0.35F, Curves::EaseIn, 0.2F};
    move.in.autoPlay = move.out.autoPlay = move.loop = true;
    view.handMove = move;
}

void BuildRipple(SceneObject& root, TutorialViewBase& view) {
    SceneObject& ripple = Kit::Floating(Kit::Icon(root, "ring", 190, Theme::Accent).Object());
    ripple.SetName("Ripple");
    // Both effects last 0.5, so growth and fade end together when they are started together.
    ripple.Add<ScaleTransition>().in.timing = {0.5F, Curves::EaseOut};
    ripple.Add<FadeTransition>().in.timing = {0.5F, Curves::Pulse};
    view.highlightButtonTuto = ripple;
    view.shouldNotSetPositionOfHighlightButtonTuto = true;
}

} // namespace

void BuildTutorialOverlay(SceneObject& root, TutorialViewBase& view, std::string textKey) {
    view.canvas = Kit::Floating(root).Add<Canvas>();
    root.Add<GraphicRaycaster>();
    root.Add<Talvek::Tutorial::TutorialArranger>().view = view;
    FadeIn(root);

    // Darker than a popup's veil, since the hint to tap is written straight on it.
    view.overlay = Kit::MakeTappable(Kit::Surface(root, "Overlay", Theme::Veil.WithAlpha(0.86F)).Object(), 1);
    // The shake only shows after a tap that did not close the tutorial.
    view.overlay->OnClick.Connect(view, &TutorialViewBase::PlayShakeTransition);

    BuildBubble(root, view, std::move(textKey));
    BuildHand(root, view);
    BuildRipple(root, view);
}

} // namespace Zelto
