/*
 * Builds a question's framed picture with its share button and three ways to enlarge it. The tap
 * and pinch zooms move the picture itself and lock each other out, while the overlay zoom shows a
 * copy on a veil. The zooms live on a separate layer of the screen with a canvas order of its own,
 * so the enlarged picture is not confined to its frame. The loader comes first, then sharing, then
 * the zooms, because each step needs objects from the one before.
 */
#include "game/scenes/question/QuestionPicture.h"

#include "engine/ui/effects/Transition.h"
#include "framework/ui/navigation/BackButtonHandler.h"
#include "game/scenes/kit/Picture.h"
#include "game/screens/question/SpriteImageCopier.h"

namespace Zelto {
namespace {

using namespace Engine;
using Talvek::Navigation::BackButtonHandler;

/// Above the keyboard and the flying coins, under the tutorials.
constexpr int ZoomOrder = 25;
constexpr float FullWidth = 1080;
constexpr Vec2 CornerButtonSize{84, 84};
constexpr float CornerInset = 22;

Button& CornerButton(SceneObject& frame, std::string name, std::string_view icon, Vec2 corner) {
    Button& button = Kit::RoundButton(frame, std::move(name), icon, Theme::White.WithAlpha(0.9F), Theme::Accent);
    // The offset points from the corner towards the centre. With the top right at (1, 1) and the
    // centre at (0.5, 0.5), it is (-0.5, -0.5) * 2 * 22 = (-22, -22), so one formula gives the
    // same inset in any corner.
    button.Transform().Pin(corner, CornerButtonSize, (Anchor::Center - corner) * 2 * CornerInset);
    return button;
}

/// It shares an unseen copy, which holds a picture only once that has loaded and so never a placeholder.
ShareButton& Share(SceneObject& frame, Talvek::Persistence::ImageLoader& loader) {
    Button& button = CornerButton(frame, "Share", "share", Anchor::TopRight);
    auto& share = button.Object().Add<ShareButton>();
    share.targetImage = Kit::Surface(frame, "Shared picture", Theme::White);
    share.targetImage->SetEnabled(false);
    button.OnClick.Connect(share, &ShareButton::ShareImageAndText);

    auto& copier = frame.Add<SpriteImageCopier>();
    copier.sourceImage = loader.Source();
    copier.destinationImage = share.targetImage;
    loader.OnLoaded.Connect(copier, &SpriteImageCopier::Copy);
    return share;
}

/// Starts out hidden, and has the back key while it shows.
SceneObject& Veil(SceneObject& layer, std::string name) {
    Image& veil = Kit::Surface(layer, std::move(name), Theme::Veil);
    // Lets the veil catch touches, which would otherwise reach the screen beneath it.
    veil.raycastTarget = true;
    SceneObject& object = veil.Object();
    object.Add<BackButtonHandler>();
    auto& fade = object.Add<FadeTransition>();
    fade.in.timing.duration = 0.2F;
    // The fade plays by itself, so whoever shows the veil only has to activate the object.
    fade.in.autoPlay = true;
    object.SetActive(false);
    return object;
}

BiggerImageHandler& TapZoom(SceneObject& layer, SceneObject& picture) {
    SceneObject& veil = Veil(layer, "Enlarged");
    // The handler sits on the layer and not on the veil, since the veil is inactive until the
    // picture has been enlarged.
    auto& zoom = layer.Add<BiggerImageHandler>();
    zoom.container = layer;
    zoom.targetRectTransform = picture;
    // The veil surrounds the enlarged picture, so a tap on it counts as a tap on the picture.
    zoom.objectsToConsiderEqualToTarget = {veil};
    zoom.OnBiggered.Connect(veil, [&veil] { veil.SetActive(true); });
    zoom.OnStopBiggered.Connect(veil, [&veil] { veil.SetActive(false); });
    // The back key shrinks the picture instead of leaving the screen. Hiding the veil afterwards
    // gives the key back.
    veil.Require<BackButtonHandler>().OnBack.Connect(zoom, &BiggerImageHandler::Shrink);
    return zoom;
}

QuestionZoom& PinchZoom(SceneObject& layer, SceneObject& picture) {
    auto& zoom = layer.Add<QuestionZoom>();
    zoom.container = layer;
    zoom.targetRectTransform = picture;
    return zoom;
}

/// Both move the same picture, so each waits until the other has put it back.
void LockEachOther(BiggerImageHandler& tap, QuestionZoom& pinch) {
    pinch.OnAnimStarted.Connect(tap, &BiggerImageHandler::Lock);
    pinch.OnAnimFinished.Connect(tap, &BiggerImageHandler::Unlock);
    tap.OnAnimStarted.Connect(pinch, &QuestionZoom::Lock);
    // The tap zoom's animation finishes twice, once after growing and once after shrinking. After
    // growing, IsImageBigger is true and the pinch stays locked; after shrinking it is false, and
    // the pinch is released. Unlocking both times would let a pinch move a picture that is still
    // enlarged.
    tap.OnAnimFinished.Connect(pinch, [&tap, &pinch] {
        if (!tap.IsImageBigger()) {
            pinch.Unlock();
        }
    });
}

QQuestionZoom& OverlayZoom(SceneObject& layer, Image& picture, ShareButton& share) {
    SceneObject& veil = Veil(layer, "Magnified");
    auto& zoom = layer.Add<QQuestionZoom>();
    // The container is the veil here, not the layer as in the other two zooms, because this zoom
    // leaves the picture where it is and shows a copy within the veil.
    zoom.container = veil;
    zoom.imageSource = picture;
    zoom.imageTarget = Kit::Surface(veil, "Copy", Theme::White);
    zoom.imageTarget->SetPreserveAspect(true);
    // The box is a square of 1080 units. As the aspect is preserved, a picture of another shape
    // fits inside it without being distorted.
    zoom.imageTarget->Transform().Pin(Anchor::Center, {FullWidth, FullWidth});

    Button& send = Kit::RoundButton(veil, "Share picture", "share", Theme::White, Theme::Ink);
    // The centres of the two buttons lie 90 units to either side of the middle. At a width of 120,
    // one spans -150 to -30 and the other 30 to 150, which leaves a gap of 60.
    send.Transform().CenterOn(Anchor::Bottom, {120, 120}, {-90, 220});
    // This button shares the image alone, while the one in the picture's corner shares the text as
    // well.
    send.OnClick.Connect(share, &ShareButton::ShareImage);

    Button& close = Kit::WithClickSound(Kit::RoundButton(veil, "Close", "close", Theme::White, Theme::Ink));
    close.Transform().CenterOn(Anchor::Bottom, {120, 120}, {90, 220});
    close.OnClick.Connect(zoom, &QQuestionZoom::StopZoom);
    veil.Require<BackButtonHandler>().OnBack.Connect(zoom, &QQuestionZoom::StopZoom);
    return zoom;
}

} // namespace

QuestionPictureParts QuestionPicture(SceneObject& column, SceneObject& screen) {
    SceneObject& frame = column.AddChild("Frame");
    // Added before the picture so that it lies behind it, and moved down by 8 units so that its
    // lower edge shows.
    Kit::Surface(frame, "Shadow", Theme::Glass, Theme::CardRadius).Transform().SetAnchoredPosition({0, -8});
    auto& loader = Kit::Picture(frame, "Picture");
    SceneObject& picture = loader.Object();
    auto& image = picture.Require<Image>();
    // The picture has to receive touches itself, since the zooms start on it.
    image.raycastTarget = true;

    ShareButton& share = Share(frame, loader);

    SceneObject& layer = screen.AddChild("Zoom layer");
    layer.Add<Canvas>(ZoomOrder);
    layer.Add<GraphicRaycaster>();
    BiggerImageHandler& tapZoom = TapZoom(layer, picture);
    QuestionZoom& pinchZoom = PinchZoom(layer, picture);
    LockEachOther(tapZoom, pinchZoom);

    QQuestionZoom& overlayZoom = OverlayZoom(layer, image, share);
    Button& zoomButton = Kit::WithClickSound(CornerButton(frame, "Zoom", "zoom", Anchor::BottomRight));
    zoomButton.OnClick.Connect(overlayZoom, &QQuestionZoom::ZoomQuestionImage);
    // These two buttons lie over the picture and would otherwise get in the way of a pinch. With
    // them accepted, a finger that lands on one can still take part in the zoom.
    pinchZoom.acceptedObjectsOverTargetZoomingThrough = {share.Object(), zoomButton.Object()};

    return {.frame = frame,
            .pictureGroup = picture.Add<CanvasGroup>(),
            .zoomButtonGroup = zoomButton.Object().Require<CanvasGroup>(),
            .loader = loader,
            .share = share,
            .tapZoom = tapZoom,
            .pinchZoom = pinchZoom,
            .overlayZoom = overlayZoom};
}

} // namespace Zelto
