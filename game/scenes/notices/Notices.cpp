/*
 * Builds the application's own popups on the classic frame, each by adding its component to the
 * root and letting the frame fill in the shared labels and buttons. What a popup needs beyond that
 * goes into the frame's extras or is switched on afterwards. The loader is separate: a veil and a
 * sheet on their own canvas, built from a template that the no-internet displayer holds.
 */
#include "game/scenes/notices/Notices.h"

#include "framework/ui/widgets/animation/RotateOverTime.h"
#include "framework/ui/widgets/look/Loader.h"
#include "game/core/actions/RichTextLinkHandler.h"
#include "game/core/views/AppRatePopup.h"
#include "game/core/views/CguPopup.h"
#include "game/core/views/ConfirmPopup.h"
#include "game/core/views/ErrorPopup.h"
#include "game/scenes/kit/Classic.h"
#include "game/screens/notices/NoInternetPopupDisplayer.h"

namespace Zelto {
namespace {

using namespace Engine;

/// Above the tutorials and just under the popups.
constexpr int LoaderOrder = 100;

// Swaps the single OK button for two answers. The popup's frame has to be built first, since these
// calls set up its buttons.
void AskYesOrNo(ClassicPopup& popup, const std::string& yesKey, const std::string& noKey) {
    popup.SetupOkButton(false);
    popup.SetupYesButton(true, yesKey);
    popup.SetupNoButton(true, noKey);
}

void AddSpinner(SceneObject& parent) {
    Image& arc = Kit::Surface(parent, "Spinner", Theme::Accent, Theme::Round);
    Kit::Sized(arc.Object(), 150, 150);
    arc.SetOutlineWidth(16);
    arc.SetFill(Image::FillMethod::Radial);
    // A quarter of the circle stays open, because a closed ring would not be seen to turn.
    arc.SetFillAmount(0.75F);

    auto& turning = arc.Object().Add<RotateOverTime>();
    turning.startRotation = -360;
    turning.autoStart = true;
}

void BuildLoader(SceneObject& root) {
    root.SetName("Loader");
    root.Add<Canvas>(LoaderOrder);
    // The loader has its own canvas, which needs its own raycaster for the veil to catch touches.
    // The veil then keeps them from what lies beneath.
    root.Add<GraphicRaycaster>();
    Kit::Surface(root, "Veil", Theme::Veil).raycastTarget = true;

    SceneObject& sheet = Kit::Sheet(root, {.closeButton = false});
    AddSpinner(sheet);
    Label& text = Kit::Text(sheet, "Text", Theme::Body);
    // The text takes the height that the spinner leaves on the sheet.
    Kit::Flexible(text.Object(), 1);
    root.Add<Loader>().contentTMP = text;
}

} // namespace

void BuildConfirmPopup(SceneObject& root) {
    Kit::ClassicFrame(root, root.Add<ConfirmPopup>(), {.icon = "bell"});
}

void BuildErrorPopup(SceneObject& root) {
    auto& popup = root.Add<ErrorPopup>();
    const auto parts = Kit::ClassicFrame(root, popup, {.icon = "warning"});
    popup.codeTMP = Kit::Text(parts.extras, "Code", Theme::Small.Sized(30));
}

void BuildCguPopup(SceneObject& root) {
    auto& popup = root.Add<CguPopup>();
    Kit::ClassicFrame(root, popup, {.icon = "scroll", .title = "popup.cgu.title", .content = "popup.cgu.content"});
    // The label has to take touches, or the link handler on the same object would get no taps.
    popup.contentLabel()->raycastTarget = true;
    popup.contentLabel()->Object().Add<RichTextLinkHandler>();
    // Without the close button, accepting and declining are the two choices the popup shows.
    popup.SetCloseButtonVisibility(false);
    AskYesOrNo(popup, "popup.cgu.accept", "popup.cgu.decline");
}

void BuildAppRatePopup(SceneObject& root) {
    auto& popup = root.Add<AppRatePopup>();
    const auto parts = Kit::ClassicFrame(
        root, popup, {.icon = "star-struck", .title = "popup.appRate.title", .content = "popup.appRate.content"});
    SceneObject& stars = Kit::Row(parts.extras, "Stars", {.spacing = 14, .padding = {.bottom = 16}});
    // The stars are plain icons with no tap of their own; the answer comes from the two buttons.
    for (int i = 0; i < 5; ++i) {
        Kit::Icon(stars, "star", 92);
    }
    AskYesOrNo(popup, "popup.appRate.yes", "popup.appRate.no");
}

void BuildNoInternetDisplayer(SceneObject& root) {
    root.SetName("NoInternetPopupDisplayer");
    root.Add<NoInternetPopupDisplayer>().loaderTemplate = BuildLoader;
}

} // namespace Zelto
